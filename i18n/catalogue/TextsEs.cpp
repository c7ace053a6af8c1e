// Spanish texts of the catalogue, each beside its English key, in the order of TextsEn.h.
#include "i18n/CatalogueTables.h"

namespace corvane::catalogue {
namespace {

constexpr TextPair kPairs[] = {
    // Window header and caption buttons
    {"Language", "Idioma"},
    {"Minimize", "Minimizar"},
    {"Close", "Cerrar"},

    // Language menu
    {"Same as Windows ({language})", "Igual que Windows ({language})"},

    // Cards and their statuses
    {"Install", "Instalar"},
    {"Update", "Actualizar"},
    {"Open", "Abrir"},
    {"Open Tovalin", "Abrir Tovalin"},
    {"Not installed", "No instalado"},
    {"Installed: Tovalin {version}", "Instalado: Tovalin {version}"},
    {"Tovalin is not installed", "Tovalin no está instalado"},
    {"Tovalin is not available for this version yet", "Tovalin aún no está disponible para esta versión"},
    {"Tovalin {version} · {new} available", "Tovalin {version} · {new} disponible"},
    {"Tovalin {version} · up to date", "Tovalin {version} · actualizado"},
    {"Tovalin is not made for this Illustrator", "Tovalin no está diseñado para este Illustrator"},
    {"Tovalin does not support this version yet", "Tovalin aún no es compatible con esta versión"},
    {"Installing...", "Instalando..."},
    {"Updating...", "Actualizando..."},
    {"Starts Illustrator if it is closed and opens the Tovalin panel.", "Inicia Illustrator si está cerrado y abre el panel de Tovalin."},
    {"More for {illustrator}", "Más opciones para {illustrator}"},
    {"Reinstall", "Reinstalar"},
    {"Remove", "Desinstalar"},

    // Card menu
    {"Show in Explorer", "Mostrar en el Explorador de archivos"},

    // Main page
    {"Illustrator", "Illustrator"},
    {"Update all", "Actualizar todo"},
    {"Install in all", "Instalar en todos"},
    {"Do not start Illustrator until this finishes.", "No inicie Illustrator hasta que termine esta operación."},
    {"You opened Tovalin Manager from {illustrator}.", "Ha abierto Tovalin Manager desde {illustrator}."},
    {"In Illustrator, Tovalin is under Window › Tovalin › Tovalin.", "En Illustrator, Tovalin está en Ventana › Tovalin › Tovalin."},
    {"Try again", "Reintentar"},
    {"Remove Tovalin from this computer", "Desinstalar Tovalin de este equipo"},
    {"Checking...", "Comprobando..."},
    {"Check for updates", "Buscar actualizaciones"},
    {"Contact support", "Soporte técnico"},
    {"Manager {version}", "Manager {version}"},

    // Empty list and finding Illustrator
    {"No Adobe Illustrator was found on this computer.", "No se encontró Adobe Illustrator en este equipo."},
    {"We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.", "No se encontró Illustrator. Si acaba de instalarlo o actualizarlo, inícielo una vez, ciérrelo y, después, haga clic en Buscar de nuevo."},
    {"Find again", "Buscar de nuevo"},
    {"Choose folder…", "Elegir carpeta…"},
    {"That folder has no Adobe Illustrator in it.", "Esa carpeta no contiene Adobe Illustrator."},

    // Set-up and installed pages
    {"Install Tovalin", "Instalar Tovalin"},
    {"Install Tovalin {version}", "Instalar Tovalin {version}"},
    {"Tovalin is installed", "Tovalin está instalado"},
    {"Done", "Listo"},

    // Opening the Tovalin panel in Illustrator
    {"Opening the Tovalin panel...", "Abriendo el panel de Tovalin..."},
    {"Starting {illustrator} with Tovalin...", "Iniciando {illustrator} con Tovalin..."},
    {"Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.", "Tovalin no pudo pedir a Illustrator que abriera el panel. Ábralo desde Ventana › Tovalin en Illustrator."},
    {"Illustrator did not start. Try opening it from the Start menu.", "Illustrator no se inició. Intente abrirlo desde el menú Inicio."},

    // Other copies of the plug-in
    {"Another copy of Tovalin is in {folder}. Illustrator would load both.", "Hay otra copia de Tovalin en {folder}. Illustrator cargaría las dos."},
    {"Show in folder", "Mostrar en la carpeta"},
    {"To remove it, delete {file} from that folder. Tovalin Manager does not touch it.", "Para quitarla, elimine {file} de esa carpeta. Tovalin Manager no la modifica."},

    // Close prompt
    {"Close {illustrator} to install Tovalin. Save your files first.", "Cierre {illustrator} para instalar Tovalin. Antes, guarde sus archivos."},
    {"Close {illustrator} to update Tovalin. Save your files first.", "Cierre {illustrator} para actualizar Tovalin. Antes, guarde sus archivos."},
    {"Close {illustrator} to reinstall Tovalin. Save your files first.", "Cierre {illustrator} para reinstalar Tovalin. Antes, guarde sus archivos."},
    {"Close {illustrator} to remove Tovalin. Save your files first.", "Cierre {illustrator} para desinstalar Tovalin. Antes, guarde sus archivos."},
    {"Close and continue", "Cerrar y continuar"},
    {"Cancel", "Cancelar"},
    {"Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.", "Esperando a que se cierre {illustrator}. Si Illustrator pregunta por archivos sin guardar, responda en Illustrator."},
    {"Illustrator is still open - finish in Illustrator, or Cancel.", "Illustrator sigue abierto: termine en Illustrator o haga clic en Cancelar."},

    // Closing the window while an operation runs
    {"Tovalin is being installed. Please wait.", "Se está instalando Tovalin. Espere, por favor."},
    {"Tovalin is being updated. Please wait.", "Se está actualizando Tovalin. Espere, por favor."},
    {"Tovalin is being removed. Please wait.", "Se está desinstalando Tovalin. Espere, por favor."},

    // Install and update results
    {"Reinstalling needs the internet.", "Para reinstalar se necesita conexión a Internet."},
    {"No release to reinstall yet.", "Todavía no hay ninguna versión para reinstalar."},
    {"Reinstalled in {illustrator}.", "Reinstalado en {illustrator}."},
    {"Updated to {version}.", "Actualizado a la versión {version}."},
    {"Tovalin {version} is installed. Open Tovalin to start.", "Tovalin {version} está instalado. Abra Tovalin para empezar."},
    {"Quit {illustrator} first - Tovalin is put in while Illustrator is closed.", "Cierre primero {illustrator}: Tovalin solo se instala con Illustrator cerrado."},
    {"This release has no Tovalin for this Illustrator.", "Esta versión no incluye Tovalin para este Illustrator."},
    {"The download is damaged (its size or checksum does not match). Nothing was installed.", "La descarga está dañada (el tamaño o la suma de comprobación no coinciden). No se ha instalado nada."},
    {"The download could not be unpacked. Nothing was installed.", "No se pudo descomprimir la descarga. No se ha instalado nada."},
    {"Nothing was changed.", "No se ha cambiado nada."},
    {"Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share ({folder}).", "No se ha cambiado nada: se necesitan derechos de administrador, y Tovalin no los usa en una carpeta de un recurso compartido de red ({folder})."},
    {"Removing...", "Desinstalando..."},
    {"Quit {illustrator} first - Tovalin is taken out while Illustrator is closed.", "Cierre primero {illustrator}: Tovalin se quita mientras Illustrator está cerrado."},
    {"Tovalin could not be taken out. Everything was left as it was.", "No se ha podido quitar Tovalin. Todo ha quedado como estaba."},
    {"Tovalin could not be taken out completely - what was moved is in {folder}.", "No se ha podido quitar Tovalin por completo: lo que se movió está en {folder}."},
    {"No release to install yet.", "Todavía no hay ninguna versión para instalar."},
    {"Tovalin could not be put in. Everything was put back as it was.", "No se pudo instalar Tovalin. Todo se ha dejado como estaba."},
    {"Tovalin could not be put in, and the old copy could not be put back - it is in {folder}.", "No se pudo instalar Tovalin ni restaurar la copia anterior, que está en {folder}."},

    // Download messages
    {"The release names an address Tovalin does not download from.", "La versión indica una dirección desde la que Tovalin no descarga."},
    {"The download did not come (it may have expired). Try again.", "No se pudo completar la descarga (puede que el enlace haya caducado). Vuelva a intentarlo."},
    {"The download did not come. Check the internet connection and try again.", "No se pudo completar la descarga. Compruebe la conexión a Internet y vuelva a intentarlo."},
    {"The update could not be saved because a file from an earlier update is still in use. Restart the computer and try again.", "No se pudo guardar la actualización porque un archivo de una actualización anterior sigue en uso. Reinicie el equipo y vuelva a intentarlo."},

    // Removing from one Illustrator
    {"Remove Tovalin from {illustrator}?", "¿Desinstalar Tovalin de {illustrator}?"},
    {"It is moved to the backup folder, not deleted. Install puts it back any time.", "Se mueve a la carpeta de copia de seguridad, no se elimina. Puede restaurarlo en cualquier momento con Instalar."},
    {"{others} loads the same copy, so it goes from there too.", "{others} carga la misma copia, así que también se desinstalará de allí."},
    {"Tovalin Manager's copy is removed. The copy in {folder} remains.", "Se ha desinstalado la copia que instaló Tovalin Manager. La copia de {folder} se conserva."},
    {"Removed. The copy is kept in the backup; Install puts it back.", "Desinstalado. Se conserva una copia de seguridad; puede restaurarla con Instalar."},

    // Removing Tovalin from this computer
    {"Remove Tovalin from this computer?", "¿Desinstalar Tovalin de este equipo?"},
    {"Tovalin in {list}", "Tovalin en {list}"},
    {"Everything: Tovalin in every Illustrator, Tovalin Manager and its settings", "Todo: Tovalin en cada Illustrator, Tovalin Manager y su configuración"},
    {"Tovalin is removed from this computer.", "Tovalin se ha desinstalado de este equipo."},
    {"Removed from {list}.", "Desinstalado de {list}."},
    {"Removed from {list}. Removing Tovalin Manager...", "Desinstalado de {list}. Desinstalando Tovalin Manager..."},
    {"Tovalin Manager could not be removed: {reason}. Everything else is removed.", "No se pudo desinstalar Tovalin Manager: {reason}. Todo lo demás se ha desinstalado."},
    {"Removed: {list}.", "Desinstalado: {list}."},
    {"Not removed: {list}.", "No desinstalado: {list}."},
    {"{name} ({reason})", "{name} ({reason})"},
    {"its line in Apps is still there", "su entrada sigue apareciendo en Aplicaciones"},
    {"Show folder", "Mostrar carpeta"},

    // Update check
    {"Updates will be available here soon", "Las actualizaciones estarán disponibles aquí próximamente"},
    {"The update could not be checked ({why}) and is not offered.", "No se pudieron buscar actualizaciones ({why}), así que no se ofrece ninguna."},
    {"No connection to the Tovalin server. Check the internet connection.", "No hay conexión con el servidor de Tovalin. Compruebe la conexión a Internet."},
    {"Updates are not available right now. Try again later.", "Las actualizaciones no están disponibles en este momento. Vuelva a intentarlo más tarde."},
    {"An update is ready.", "Hay una actualización lista."},
    {"Tovalin is up to date.", "Tovalin está actualizado."},
    {"The server did not answer. Try again when you are online.", "El servidor no respondió. Vuelva a intentarlo cuando esté conectado."},

    // Tovalin Manager's own update
    {"Tovalin Manager {version} is available.", "Tovalin Manager {version} está disponible."},
    {"Could not verify the update.", "No se pudo verificar la actualización."},
    {"The version you have keeps working.", "Su versión actual sigue funcionando."},
    {"Error code: {code}", "Código de error: {code}"},

    // Support dialog
    {"We could not open your mail program. Write to us at this address:", "No se pudo abrir su programa de correo. Escríbanos a esta dirección:"},
    {"Copy", "Copiar"},
    {"Address copied.", "Dirección copiada."},

    // Lists of names
    {"{list} and {last}", "{list} y {last}"},
};

static_assert(std::size(kPairs) == kTextCount, "TextsEs.cpp: not as many texts as TextsEn.h (see the note)");
static_assert(FirstKeyOutOfOrder(kPairs) == kTextCount,
              "TextsEs.cpp: a text is missing, added or out of order at the position (from 0) in the note");

}  // namespace

constinit const Translations kTextsEs = TranslationsOf(kPairs);

}  // namespace corvane::catalogue
