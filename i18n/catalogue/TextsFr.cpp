// French texts of the catalogue, each beside its English key, in the order of TextsEn.h.
// A no-break space (\u00A0) goes before : ; ? ! so that the window's own line
// wrapping never puts the sign at the start of a line.
#include "i18n/CatalogueTables.h"

namespace corvane::catalogue {
namespace {

// Each entry pairs an English key with its French text, and entries line up with TextsEn.h by
// position, so a new text goes at the same place here as there, under the same group heading. The
// keys differ in small ways that are easy to lose when copying. "Choose folder…" ends in one
// ellipsis character while "Installing..." ends in three periods. The keys keep " - " where the
// French uses an en dash. Entries whose text equals the key, such as "Illustrator" or "{name}
// ({reason})", must still be present, or every later position shifts. Each braced name such as
// {illustrator} appears unchanged in its French text. The anonymous namespace gives kPairs
// internal linkage, so every language file can use the same name.
constexpr TextPair kPairs[] = {
    // Window header and caption buttons
    {"Language", "Langue"},
    {"Minimize", "Réduire"},
    {"Close", "Fermer"},

    // Language menu
    {"Same as Windows ({language})", "Identique à Windows ({language})"},

    // Cards and their statuses
    {"Install", "Installer"},
    {"Update", "Mettre à jour"},
    {"Open", "Ouvrir"},
    {"Open Tovalin", "Ouvrir Tovalin"},
    {"Not installed", "Non installé"},
    {"Installed: Tovalin {version}", "Installé\u00A0: Tovalin {version}"},
    {"Tovalin is not installed", "Tovalin n'est pas installé"},
    {"Tovalin is not available for this version yet", "Tovalin n'est pas encore disponible pour cette version"},
    {"Tovalin {version} · {new} available", "Tovalin {version} · {new} disponible"},
    {"Tovalin {version} · up to date", "Tovalin {version} · à jour"},
    {"Tovalin is not made for this Illustrator", "Tovalin n'est pas conçu pour cet Illustrator"},
    {"Tovalin does not support this version yet", "Tovalin ne prend pas encore en charge cette version"},
    {"Installing...", "Installation..."},
    {"Updating...", "Mise à jour..."},
    {"Starts Illustrator if it is closed and opens the Tovalin panel.", "Démarre Illustrator s'il est fermé et ouvre le panneau Tovalin."},
    {"More for {illustrator}", "Plus d'options pour {illustrator}"},
    {"Reinstall", "Réinstaller"},
    {"Remove", "Désinstaller"},

    // Card menu
    {"Show in Explorer", "Afficher dans l'Explorateur de fichiers"},

    // Main page
    {"Illustrator", "Illustrator"},
    {"Update all", "Tout mettre à jour"},
    {"Install in all", "Installer partout"},
    {"Do not start Illustrator until this finishes.", "Ne démarrez pas Illustrator avant la fin de l'opération."},
    {"You opened Tovalin Manager from {illustrator}.", "Vous avez ouvert Tovalin Manager depuis {illustrator}."},
    {"In Illustrator, Tovalin is under Window › Tovalin › Tovalin.", "Dans Illustrator, Tovalin se trouve sous Fenêtre › Tovalin › Tovalin."},
    {"Try again", "Réessayer"},
    {"Remove Tovalin from this computer", "Désinstaller Tovalin de cet ordinateur"},
    {"Checking...", "Vérification..."},
    {"Check for updates", "Rechercher des mises à jour"},
    {"Contact support", "Assistance"},
    {"Manager {version}", "Manager {version}"},

    // Empty list and finding Illustrator
    {"No Adobe Illustrator was found on this computer.", "Adobe Illustrator est introuvable sur cet ordinateur."},
    {"We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.", "Illustrator est introuvable. Si vous venez de l'installer ou de le mettre à jour, démarrez-le une fois, fermez-le, puis cliquez sur Rechercher à nouveau."},
    {"Find again", "Rechercher à nouveau"},
    {"Choose folder…", "Choisir un dossier…"},
    {"That folder has no Adobe Illustrator in it.", "Ce dossier ne contient pas Adobe Illustrator."},

    // Set-up and installed pages
    {"Install Tovalin", "Installer Tovalin"},
    {"Install Tovalin {version}", "Installer Tovalin {version}"},
    {"Tovalin is installed", "Tovalin est installé"},
    {"Done", "Terminé"},

    // Opening the Tovalin panel in Illustrator
    {"Opening the Tovalin panel...", "Ouverture du panneau Tovalin..."},
    {"Starting {illustrator} with Tovalin...", "Démarrage d'{illustrator} avec Tovalin..."},
    {"Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.", "Tovalin n'a pas pu demander à Illustrator d'ouvrir le panneau. Ouvrez-le depuis Fenêtre › Tovalin dans Illustrator."},
    {"Illustrator did not start. Try opening it from the Start menu.", "Illustrator n'a pas démarré. Essayez de l'ouvrir à partir du menu Démarrer."},

    // Other copies of the plug-in
    {"Another copy of Tovalin is in {folder}. Illustrator would load both.", "Une autre copie de Tovalin se trouve dans {folder}. Illustrator chargerait les deux."},
    {"Show in folder", "Afficher dans le dossier"},
    {"To remove it, delete {file} from that folder. Tovalin Manager does not touch it.", "Pour la retirer, supprimez {file} de ce dossier. Tovalin Manager n'y touche pas."},

    // Close prompt
    {"Close {illustrator} to install Tovalin. Save your files first.", "Fermez {illustrator} pour installer Tovalin. Enregistrez d'abord vos fichiers."},
    {"Close {illustrator} to update Tovalin. Save your files first.", "Fermez {illustrator} pour mettre à jour Tovalin. Enregistrez d'abord vos fichiers."},
    {"Close {illustrator} to reinstall Tovalin. Save your files first.", "Fermez {illustrator} pour réinstaller Tovalin. Enregistrez d'abord vos fichiers."},
    {"Close {illustrator} to remove Tovalin. Save your files first.", "Fermez {illustrator} pour désinstaller Tovalin. Enregistrez d'abord vos fichiers."},
    {"Close and continue", "Fermer et continuer"},
    {"Cancel", "Annuler"},
    {"Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.", "En attente de la fermeture d'{illustrator}. Si Illustrator vous interroge sur des fichiers non enregistrés, répondez-lui directement."},
    {"Illustrator is still open - finish in Illustrator, or Cancel.", "Illustrator est toujours ouvert – terminez l'opération dans Illustrator ou cliquez sur Annuler."},

    // Closing the window while an operation runs
    {"Tovalin is being installed. Please wait.", "Installation de Tovalin en cours. Veuillez patienter."},
    {"Tovalin is being updated. Please wait.", "Mise à jour de Tovalin en cours. Veuillez patienter."},
    {"Tovalin is being removed. Please wait.", "Désinstallation de Tovalin en cours. Veuillez patienter."},

    // Install and update results
    {"Reinstalling needs the internet.", "La réinstallation nécessite une connexion Internet."},
    {"No release to reinstall yet.", "Aucune version à réinstaller pour le moment."},
    {"Reinstalled in {illustrator}.", "Réinstallé dans {illustrator}."},
    {"Updated to {version}.", "Mis à jour vers la version {version}."},
    {"Tovalin {version} is installed. Open Tovalin to start.", "Tovalin {version} est installé. Ouvrez Tovalin pour commencer."},
    {"Quit {illustrator} first - Tovalin is put in while Illustrator is closed.", "Quittez d'abord {illustrator} – Tovalin ne s'installe que lorsqu'Illustrator est fermé."},
    {"This release has no Tovalin for this Illustrator.", "Cette version ne propose pas Tovalin pour cet Illustrator."},
    {"The download is damaged (its size or checksum does not match). Nothing was installed.", "Le téléchargement est endommagé (sa taille ou sa somme de contrôle ne correspond pas). Rien n'a été installé."},
    {"The download could not be unpacked. Nothing was installed.", "Impossible de décompresser le téléchargement. Rien n'a été installé."},
    {"Nothing was changed.", "Aucune modification n'a été apportée."},
    {"Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share ({folder}).", "Aucune modification n'a été apportée\u00A0: cette opération exige des droits d'administrateur, que Tovalin n'utilise pas pour un dossier sur un partage réseau ({folder})."},
    {"Removing...", "Suppression..."},
    {"Quit {illustrator} first - Tovalin is taken out while Illustrator is closed.", "Quittez d'abord {illustrator} – Tovalin est retiré lorsque Illustrator est fermé."},
    {"Tovalin could not be taken out. Everything was left as it was.", "Tovalin n'a pas pu être retiré. Tout est resté en l'état."},
    {"Tovalin could not be taken out completely - what was moved is in {folder}.", "Tovalin n'a pas pu être entièrement retiré – ce qui a été déplacé se trouve dans {folder}."},
    {"No release to install yet.", "Aucune version à installer pour le moment."},
    {"Tovalin could not be put in. Everything was put back as it was.", "Impossible d'installer Tovalin. Tout a été remis dans son état d'origine."},
    {"Tovalin could not be put in, and the old copy could not be put back - it is in {folder}.", "Impossible d'installer Tovalin, et l'ancienne copie n'a pas pu être remise en place – elle se trouve dans {folder}."},

    // Download messages
    {"The release names an address Tovalin does not download from.", "La version indique une adresse à partir de laquelle Tovalin ne télécharge pas."},
    {"The download did not come (it may have expired). Try again.", "Le téléchargement n'a pas abouti (le lien a peut-être expiré). Réessayez."},
    {"The download did not come. Check the internet connection and try again.", "Le téléchargement n'a pas abouti. Vérifiez la connexion Internet et réessayez."},
    {"The update could not be saved because a file from an earlier update is still in use. Restart the computer and try again.", "Impossible d'enregistrer la mise à jour, car un fichier d'une mise à jour précédente est encore utilisé. Redémarrez l'ordinateur et réessayez."},

    // Removing from one Illustrator
    {"Remove Tovalin from {illustrator}?", "Désinstaller Tovalin d'{illustrator}\u00A0?"},
    {"It is moved to the backup folder, not deleted. Install puts it back any time.", "Il est déplacé dans le dossier de sauvegarde, et non supprimé. Vous pouvez le remettre en place à tout moment avec Installer."},
    {"{others} loads the same copy, so it goes from there too.", "La même copie est chargée par {others}\u00A0; elle y sera donc aussi désinstallée."},
    {"Tovalin Manager's copy is removed. The copy in {folder} remains.", "La copie installée par Tovalin Manager a été désinstallée. Celle qui se trouve dans {folder} est conservée."},
    {"Removed. The copy is kept in the backup; Install puts it back.", "Désinstallé. La copie est conservée dans la sauvegarde\u00A0; vous pouvez la remettre en place avec Installer."},

    // Removing Tovalin from this computer
    {"Remove Tovalin from this computer?", "Désinstaller Tovalin de cet ordinateur\u00A0?"},
    {"Tovalin in {list}", "Tovalin dans {list}"},
    {"Everything: Tovalin in every Illustrator, Tovalin Manager and its settings", "Tout\u00A0: Tovalin dans chaque Illustrator, Tovalin Manager et ses paramètres"},
    {"Tovalin is removed from this computer.", "Tovalin a été désinstallé de cet ordinateur."},
    {"Removed from {list}.", "Désinstallé d'{list}."},
    {"Removed from {list}. Removing Tovalin Manager...", "Désinstallé d'{list}. Désinstallation de Tovalin Manager..."},
    {"Tovalin Manager could not be removed: {reason}. Everything else is removed.", "Impossible de désinstaller Tovalin Manager\u00A0: {reason}. Tout le reste a été désinstallé."},
    {"Removed: {list}.", "Désinstallé\u00A0: {list}."},
    {"Not removed: {list}.", "Non désinstallé\u00A0: {list}."},
    {"{name} ({reason})", "{name} ({reason})"},
    {"its line in Apps is still there", "son entrée figure toujours dans Applications"},
    {"Show folder", "Afficher le dossier"},

    // Update check
    {"Updates will be available here soon", "Les mises à jour seront bientôt disponibles ici"},
    {"The update could not be checked ({why}) and is not offered.", "Impossible de rechercher les mises à jour ({why})\u00A0; aucune mise à jour n'est donc proposée."},
    {"No connection to the Tovalin server. Check the internet connection.", "Aucune connexion au serveur Tovalin. Vérifiez la connexion Internet."},
    {"Updates are not available right now. Try again later.", "Les mises à jour ne sont pas disponibles pour le moment. Réessayez plus tard."},
    {"An update is ready.", "Une mise à jour est prête."},
    {"Tovalin is up to date.", "Tovalin est à jour."},
    {"The server did not answer. Try again when you are online.", "Le serveur n'a pas répondu. Réessayez lorsque vous serez en ligne."},

    // Tovalin Manager's own update
    {"Tovalin Manager {version} is available.", "Tovalin Manager {version} est disponible."},
    {"Could not verify the update.", "Impossible de vérifier la mise à jour."},
    {"The version you have keeps working.", "Votre version actuelle continue de fonctionner."},
    {"Error code: {code}", "Code d'erreur\u00A0: {code}"},

    // Support dialog
    {"We could not open your mail program. Write to us at this address:", "Impossible d'ouvrir votre programme de messagerie. Écrivez-nous à cette adresse\u00A0:"},
    {"Copy", "Copier"},
    {"Address copied.", "Adresse copiée."},

    // Lists of names
    {"{list} and {last}", "{list} et {last}"},
};

// This checks the count only. The message says kTextCount follows TextsEn.h, so adding one English
// text there makes this fail in every language file until each one gets its pair. Deleting or
// duplicating a pair here fails the same way. Swapping two pairs keeps the count, so it passes
// this line and is caught only by the next assert.
static_assert(std::size(kPairs) == kTextCount, "TextsFr.cpp: not as many texts as TextsEn.h (see the note)");
// A result equal to kTextCount means no position was reported; any smaller value is the first bad
// position, counted from 0, and shown in the compiler note. For example, swapping the "Install"
// and "Update" pairs leaves the count right but makes this report 4. Language, Minimize, Close and
// the language-menu text take positions 0 to 3. Both asserts run at compile time, so a mismatch
// stops the build rather than showing a wrong text at run time.
static_assert(FirstKeyOutOfOrder(kPairs) == kTextCount,
              "TextsFr.cpp: a text is missing, added or out of order at the position (from 0) in the note");

}  // namespace

// constinit makes the compiler reject this line unless TranslationsOf(kPairs) is a constant
// expression. kTextsFr is therefore filled before any dynamic initialization, and code in other
// files can read it from their own static initializers without an ordering problem. kPairs has
// static storage duration, so anything TranslationsOf keeps that points into it stays valid for
// the whole program. A namespace-scope const has internal linkage unless an extern declaration
// comes first, so other files can reach kTextsFr only through such an earlier declaration.
constinit const Translations kTextsFr = TranslationsOf(kPairs);

}  // namespace corvane::catalogue
