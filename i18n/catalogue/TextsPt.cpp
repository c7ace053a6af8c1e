// Portuguese texts of the catalogue, each beside its English key, in the order of TextsEn.h.
#include "i18n/CatalogueTables.h"

namespace corvane::catalogue {
namespace {

// Each entry pairs an English key, matching TextsEn.h character for character, with its Portuguese
// text. The two asserts below rely on this array's length and order. Placeholders such as
// {version}, {new}, {illustrator} and {folder} keep their English names inside the Portuguese
// text, for example 'Tovalin {version} · {new} disponível', and '{list} e {last}' keeps both names
// around the translated conjunction. Entries left identical to their key, like 'Illustrator' and
// 'Manager {version}', still count toward the total and must not be removed. The '·', '›' and '…'
// characters in keys are distinct from the ASCII characters they resemble.
constexpr TextPair kPairs[] = {
    // Window header and caption buttons
    {"Language", "Idioma"},
    {"Minimize", "Minimizar"},
    {"Close", "Fechar"},

    // Language menu
    {"Same as Windows ({language})", "Igual ao Windows ({language})"},

    // Cards and their statuses
    {"Install", "Instalar"},
    {"Update", "Atualizar"},
    {"Open", "Abrir"},
    {"Open Tovalin", "Abrir o Tovalin"},
    {"Not installed", "Não instalado"},
    {"Installed: Tovalin {version}", "Instalado: Tovalin {version}"},
    {"Tovalin is not installed", "O Tovalin não está instalado"},
    {"Tovalin is not available for this version yet", "O Tovalin ainda não está disponível para esta versão"},
    {"Tovalin {version} · {new} available", "Tovalin {version} · {new} disponível"},
    {"Tovalin {version} · up to date", "Tovalin {version} · atualizado"},
    {"Tovalin is not made for this Illustrator", "O Tovalin não foi feito para este Illustrator"},
    {"Tovalin does not support this version yet", "O Tovalin ainda não oferece suporte a esta versão"},
    {"Installing...", "Instalando..."},
    {"Updating...", "Atualizando..."},
    {"Starts Illustrator if it is closed and opens the Tovalin panel.", "Inicia o Illustrator, se estiver fechado, e abre o painel do Tovalin."},
    {"More for {illustrator}", "Mais opções para o {illustrator}"},
    {"Reinstall", "Reinstalar"},
    {"Remove", "Remover"},

    // Card menu
    {"Show in Explorer", "Mostrar no Explorador de Arquivos"},

    // Main page
    {"Illustrator", "Illustrator"},
    {"Update all", "Atualizar tudo"},
    {"Install in all", "Instalar em todos"},
    {"Do not start Illustrator until this finishes.", "Não inicie o Illustrator até que a operação seja concluída."},
    {"You opened Tovalin Manager from {illustrator}.", "Você abriu o Tovalin Manager a partir do {illustrator}."},
    {"In Illustrator, Tovalin is under Window › Tovalin › Tovalin.", "No Illustrator, o Tovalin fica em Janela › Tovalin › Tovalin."},
    {"Try again", "Tentar novamente"},
    {"Remove Tovalin from this computer", "Remover o Tovalin deste computador"},
    {"Checking...", "Verificando..."},
    {"Check for updates", "Verificar atualizações"},
    {"Contact support", "Contatar o suporte"},
    {"Manager {version}", "Manager {version}"},

    // Empty list and finding Illustrator
    {"No Adobe Illustrator was found on this computer.", "Nenhum Adobe Illustrator foi encontrado neste computador."},
    {"We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.", "Não encontramos o Illustrator. Se você acabou de instalá-lo ou atualizá-lo, inicie-o uma vez, feche-o e clique em Procurar novamente."},
    {"Find again", "Procurar novamente"},
    {"Choose folder…", "Escolher pasta…"},
    {"That folder has no Adobe Illustrator in it.", "Essa pasta não contém o Adobe Illustrator."},

    // Set-up and installed pages
    {"Install Tovalin", "Instalar o Tovalin"},
    {"Install Tovalin {version}", "Instalar o Tovalin {version}"},
    {"Tovalin is installed", "O Tovalin está instalado"},
    {"Done", "Concluído"},

    // Opening the Tovalin panel in Illustrator
    {"Opening the Tovalin panel...", "Abrindo o painel do Tovalin..."},
    {"Starting {illustrator} with Tovalin...", "Iniciando o {illustrator} com o Tovalin..."},
    {"Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.", "Não foi possível pedir ao Illustrator que abrisse o Tovalin. Abra-o no Illustrator em Janela › Tovalin."},
    {"Illustrator did not start. Try opening it from the Start menu.", "Não foi possível iniciar o Illustrator. Tente abri-lo pelo menu Iniciar."},

    // Other copies of the plug-in
    {"Another copy of Tovalin is in {folder}. Illustrator would load both.", "Há outra cópia do Tovalin em {folder}. O Illustrator carregaria as duas."},
    {"Show in folder", "Mostrar na pasta"},
    {"To remove it, delete {file} from that folder. Tovalin Manager does not touch it.", "Para removê-la, exclua {file} dessa pasta. O Tovalin Manager não a modifica."},

    // Close prompt
    {"Close {illustrator} to install Tovalin. Save your files first.", "Feche o {illustrator} para instalar o Tovalin. Salve seus arquivos antes."},
    {"Close {illustrator} to update Tovalin. Save your files first.", "Feche o {illustrator} para atualizar o Tovalin. Salve seus arquivos antes."},
    {"Close {illustrator} to reinstall Tovalin. Save your files first.", "Feche o {illustrator} para reinstalar o Tovalin. Salve seus arquivos antes."},
    {"Close {illustrator} to remove Tovalin. Save your files first.", "Feche o {illustrator} para remover o Tovalin. Salve seus arquivos antes."},
    {"Close and continue", "Fechar e continuar"},
    {"Cancel", "Cancelar"},
    {"Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.", "Aguardando o {illustrator} ser fechado. Se o Illustrator perguntar sobre arquivos não salvos, responda lá."},
    {"Illustrator is still open - finish in Illustrator, or Cancel.", "O Illustrator ainda está aberto: conclua a operação no Illustrator ou clique em Cancelar."},

    // Closing the window while an operation runs
    {"Tovalin is being installed. Please wait.", "O Tovalin está sendo instalado. Aguarde."},
    {"Tovalin is being updated. Please wait.", "O Tovalin está sendo atualizado. Aguarde."},
    {"Tovalin is being removed. Please wait.", "O Tovalin está sendo removido. Aguarde."},

    // Install and update results
    {"Reinstalling needs the internet.", "A reinstalação requer conexão com a internet."},
    {"No release to reinstall yet.", "Ainda não há uma versão para reinstalar."},
    {"Reinstalled in {illustrator}.", "Reinstalado no {illustrator}."},
    {"Updated to {version}.", "Atualizado para a versão {version}."},
    {"Tovalin {version} is installed. Open Tovalin to start.", "O Tovalin {version} está instalado. Abra o Tovalin para começar."},
    {"Quit {illustrator} first - Tovalin is put in while Illustrator is closed.", "Feche o {illustrator} primeiro: o Tovalin só é instalado com o Illustrator fechado."},
    {"This release has no Tovalin for this Illustrator.", "Esta versão não inclui o Tovalin para este Illustrator."},
    {"The download is damaged (its size or checksum does not match). Nothing was installed.", "O download está danificado (o tamanho ou a soma de verificação não confere). Nada foi instalado."},
    {"The download could not be unpacked. Nothing was installed.", "Não foi possível descompactar o download. Nada foi instalado."},
    {"Nothing was changed.", "Nada foi alterado."},
    {"Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share ({folder}).", "Nada foi alterado: isto requer direitos de administrador, que o Tovalin não usa numa pasta de uma partilha de rede ({folder})."},
    {"Removing...", "Removendo..."},
    {"Quit {illustrator} first - Tovalin is taken out while Illustrator is closed.", "Feche primeiro o {illustrator} – o Tovalin é removido enquanto o Illustrator está fechado."},
    {"Tovalin could not be taken out. Everything was left as it was.", "Não foi possível remover o Tovalin. Tudo ficou como estava."},
    {"Tovalin could not be taken out completely - what was moved is in {folder}.", "Não foi possível remover o Tovalin por completo – o que foi movido está em {folder}."},
    {"No release to install yet.", "Ainda não há uma versão para instalar."},
    {"Tovalin could not be put in. Everything was put back as it was.", "Não foi possível instalar o Tovalin. Tudo foi restaurado como estava."},
    {"Tovalin could not be put in, and the old copy could not be put back - it is in {folder}.", "Não foi possível instalar o Tovalin nem restaurar a cópia antiga, que está em {folder}."},

    // Download messages
    {"The release names an address Tovalin does not download from.", "A versão indica um endereço do qual o Tovalin não faz downloads."},
    {"The download did not come (it may have expired). Try again.", "Não foi possível concluir o download (o link pode ter expirado). Tente novamente."},
    {"The download did not come. Check the internet connection and try again.", "Não foi possível concluir o download. Verifique a conexão com a internet e tente novamente."},
    {"The update could not be saved because a file from an earlier update is still in use. Restart the computer and try again.", "Não foi possível salvar a atualização porque um arquivo de uma atualização anterior ainda está em uso. Reinicie o computador e tente novamente."},

    // Removing from one Illustrator
    {"Remove Tovalin from {illustrator}?", "Remover o Tovalin do {illustrator}?"},
    {"It is moved to the backup folder, not deleted. Install puts it back any time.", "Ele é movido para a pasta de backup, e não excluído. Você pode restaurá-lo a qualquer momento com Instalar."},
    {"{others} loads the same copy, so it goes from there too.", "A mesma cópia é carregada por {others}, então ela também será removida de lá."},
    {"Tovalin Manager's copy is removed. The copy in {folder} remains.", "A cópia instalada pelo Tovalin Manager foi removida. A cópia em {folder} permanece."},
    {"Removed. The copy is kept in the backup; Install puts it back.", "Removido. A cópia é mantida no backup; você pode restaurá-la com Instalar."},

    // Removing Tovalin from this computer
    {"Remove Tovalin from this computer?", "Remover o Tovalin deste computador?"},
    {"Tovalin in {list}", "Tovalin em {list}"},
    {"Everything: Tovalin in every Illustrator, Tovalin Manager and its settings", "Tudo: o Tovalin em cada Illustrator, o Tovalin Manager e suas configurações"},
    {"Tovalin is removed from this computer.", "O Tovalin foi removido deste computador."},
    {"Removed from {list}.", "Removido de {list}."},
    {"Removed from {list}. Removing Tovalin Manager...", "Removido de {list}. Removendo o Tovalin Manager..."},
    {"Tovalin Manager could not be removed: {reason}. Everything else is removed.", "Não foi possível remover o Tovalin Manager: {reason}. Todo o resto foi removido."},
    {"Removed: {list}.", "Removido: {list}."},
    {"Not removed: {list}.", "Não removido: {list}."},
    {"{name} ({reason})", "{name} ({reason})"},
    {"its line in Apps is still there", "sua entrada em Aplicativos ainda existe"},
    {"Show folder", "Mostrar pasta"},

    // Update check
    {"Updates will be available here soon", "As atualizações estarão disponíveis aqui em breve"},
    {"The update could not be checked ({why}) and is not offered.", "Não foi possível verificar se há atualizações ({why}), por isso nenhuma é oferecida."},
    {"No connection to the Tovalin server. Check the internet connection.", "Sem conexão com o servidor do Tovalin. Verifique a conexão com a internet."},
    {"Updates are not available right now. Try again later.", "As atualizações não estão disponíveis no momento. Tente novamente mais tarde."},
    {"An update is ready.", "Uma atualização está pronta."},
    {"Tovalin is up to date.", "O Tovalin está atualizado."},
    {"The server did not answer. Try again when you are online.", "O servidor não respondeu. Tente novamente quando estiver online."},

    // Tovalin Manager's own update
    {"Tovalin Manager {version} is available.", "O Tovalin Manager {version} está disponível."},
    {"Could not verify the update.", "Não foi possível verificar a atualização."},
    {"The version you have keeps working.", "A versão atual continua funcionando."},
    {"Error code: {code}", "Código de erro: {code}"},

    // Support dialog
    {"We could not open your mail program. Write to us at this address:", "Não foi possível abrir seu programa de email. Escreva para nós neste endereço:"},
    {"Copy", "Copiar"},
    {"Address copied.", "Endereço copiado."},

    // Lists of names
    {"{list} and {last}", "{list} e {last}"},
};

// Fails compilation if this array and kTextCount differ in length. The message links kTextCount to
// the number of texts in TextsEn.h. A text added to or removed from the English list without the
// matching change here breaks this file's build. The fix is to insert or drop the Portuguese entry
// at the same position, not at the end, because the next check also compares order.
static_assert(std::size(kPairs) == kTextCount, "TextsPt.cpp: not as many texts as TextsEn.h (see the note)");
// Catches what the count check cannot: a key with a typo, or two entries in swapped places, while
// the total is still right. The build passes only if FirstKeyOutOfOrder returns kTextCount. Per
// the message, any other result is the 0-based index of the first entry that does not line up. For
// instance, 4 would point at the 'Install' pair, the first entry of the cards group. Both this
// check and the length check are evaluated at compile time on the constexpr array.
static_assert(FirstKeyOutOfOrder(kPairs) == kTextCount,
              "TextsPt.cpp: a text is missing, added or out of order at the position (from 0) in the note");

}  // namespace

// Turns kPairs into the Portuguese table during constant initialization. With constinit, the build
// fails if TranslationsOf cannot produce the value at compile time. This guarantees the table is
// filled before any code running during dynamic initialization looks it up. kPairs stays in the
// unnamed namespace, private to this file. kTextsPt lives directly in corvane::catalogue, so it is
// the name other code uses to reach these texts.
constinit const Translations kTextsPt = TranslationsOf(kPairs);

}  // namespace corvane::catalogue
