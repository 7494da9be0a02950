<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
    <context>
        <name>AboutDialog</name>
        <message>
            <source>About</source>
            <translation>Informazioni</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Data collection</source>
            <translation>Raccolta dati</translation>
        </message>
        <message>
            <source>Legal notices</source>
            <translation>Note legali</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Versione</translation>
        </message>
        <message>
            <source>Copyright © Solvane. All rights reserved.</source>
            <translation>Copyright © Solvane. Tutti i diritti riservati.</translation>
        </message>
        <message>
            <source>Solvane and Optidesk are trademarks of Solvane.</source>
            <translation>Solvane e Optidesk sono marchi di Solvane.</translation>
        </message>
    </context>
    <context>
        <name>BookletTab</name>
        <message>
            <source>Booklet</source>
            <translation>Opuscolo</translation>
        </message>
        <message>
            <source>Booklet fold</source>
            <translation>Piegatura opuscolo</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>Left edge binding</source>
            <translation>Rilegatura a sinistra</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Disattivato</translation>
        </message>
        <message>
            <source>Right edge binding</source>
            <translation>Rilegatura a destra</translation>
        </message>
    </context>
    <context>
        <name>CaptionMark</name>
        <message>
            <source>Error</source>
            <translation>Errore</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <translation>Errore: %1</translation>
        </message>
        <message>
            <source>%1 (error)</source>
            <translation>%1 (errore)</translation>
        </message>
    </context>
    <context>
        <name>ComboBoxEx</name>
        <message>
            <source>Off</source>
            <translation>Disattivato</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Attivato</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Unknown queue: %1</source>
            <translation>Coda sconosciuta: %1</translation>
        </message>
        <message>
            <source>The printer description of %1 cannot be read.</source>
            <translation>La descrizione della stampante di %1 non può essere letta.</translation>
        </message>
        <message>
            <source>The print system cannot be reached.</source>
            <translation>Il sistema di stampa non è raggiungibile.</translation>
        </message>
        <message>
            <source>No printer queues of the maker.</source>
            <translation>Nessuna coda di stampa del produttore.</translation>
        </message>
        <message>
            <source>set</source>
            <translation>impostato</translation>
        </message>
        <message>
            <source>not set</source>
            <translation>non impostato</translation>
        </message>
        <message>
            <source>Queue %1 (%2)</source>
            <translation>Coda %1 (%2)</translation>
        </message>
        <message>
            <source>Current: %1</source>
            <translation>Attuale: %1</translation>
        </message>
        <message>
            <source>none</source>
            <translation>nessuno</translation>
        </message>
        <message>
            <source>Printer default: %1</source>
            <translation>Predefinito della stampante: %1</translation>
        </message>
        <message>
            <source>Choices: %1</source>
            <translation>Scelte: %1</translation>
        </message>
        <message>
            <source>Other settings:</source>
            <translation>Altre impostazioni:</translation>
        </message>
        <message>
            <source>Unknown option for %1: %2</source>
            <translation>Opzione sconosciuta per %1: %2</translation>
        </message>
        <message>
            <source>%1 is an installed option of the printer; change it in the window.</source>
            <translation>%1 è un&apos;opzione installata della stampante; modificarla nella finestra.</translation>
        </message>
        <message>
            <source>Unknown choice for %1: %2 (choices: %3)</source>
            <translation>Scelta sconosciuta per %1: %2 (scelte: %3)</translation>
        </message>
        <message>
            <source>%1=%2 is not possible: %3</source>
            <translation>%1=%2 non è possibile: %3</translation>
        </message>
        <message>
            <source>Nothing was changed.</source>
            <translation>Non è stato modificato nulla.</translation>
        </message>
        <message>
            <source>Not a possible profile name: %1</source>
            <translation>Nome di profilo non possibile: %1</translation>
        </message>
        <message>
            <source>Unknown profile: %1</source>
            <translation>Profilo sconosciuto: %1</translation>
        </message>
        <message>
            <source>The file cannot be read: %1</source>
            <translation>Il file non può essere letto: %1</translation>
        </message>
        <message>
            <source>The file is too large: %1 (at most %2 bytes)</source>
            <translation>Il file è troppo grande: %1 (al massimo %2 byte)</translation>
        </message>
        <message>
            <source>Not a profile file: %1</source>
            <translation>Non è un file di profilo: %1</translation>
        </message>
        <message>
            <source>%1 exists already; add --replace to replace it.</source>
            <translation>%1 esiste già; aggiungere --replace per sostituirlo.</translation>
        </message>
        <message>
            <source>%1 is taken by something that is not a profile.</source>
            <translation>%1 è occupato da qualcosa che non è un profilo.</translation>
        </message>
        <message>
            <source>There are %1 profiles already, the most there can be.</source>
            <translation>Ci sono già %1 profili, il massimo possibile.</translation>
        </message>
        <message>
            <source>The file could not be written: %1</source>
            <translation>Impossibile scrivere il file: %1</translation>
        </message>
        <message>
            <source>The profile %1 was saved for %2, but %3 is a %4; add --force to apply it anyway.</source>
            <translation>Il profilo %1 è stato salvato per %2, ma %3 è una %4; aggiungere --force per applicarlo comunque.</translation>
        </message>
        <message>
            <source>an unknown model</source>
            <translation>un modello sconosciuto</translation>
        </message>
        <message>
            <source>Profile %1 applied to %2.</source>
            <translation>Profilo %1 applicato a %2.</translation>
        </message>
        <message>
            <source>Profile %1 written to %2.</source>
            <translation>Profilo %1 scritto in %2.</translation>
        </message>
        <message>
            <source>A profile named %1 exists already; add --replace to replace it.</source>
            <translation>Un profilo di nome %1 esiste già; aggiungere --replace per sostituirlo.</translation>
        </message>
        <message>
            <source>Profile %1 imported.</source>
            <translation>Profilo %1 importato.</translation>
        </message>
        <message>
            <source>Run &quot;%1 --help&quot; for the usage.</source>
            <translation>Eseguire &quot;%1 --help&quot; per l&apos;uso.</translation>
        </message>
        <message>
            <source>Opens the window.</source>
            <translation>Apre la finestra.</translation>
        </message>
        <message>
            <source>Lists the maker&apos;s printer queues: name, state and device URI.</source>
            <translation>Elenca le code di stampa del produttore: nome, stato e URI del dispositivo.</translation>
        </message>
        <message>
            <source>Shows every option of the queue: the current choice, the printer default, the choices, and why a choice is not available now.</source>
            <translation>Mostra ogni opzione della coda: la scelta attuale, il predefinito della stampante, le scelte e perché una scelta non è disponibile ora.</translation>
        </message>
        <message>
            <source>Changes the queue&apos;s settings as Apply does in the window; refuses unknown options and choices and combinations the printer forbids, and then changes nothing.</source>
            <translation>Modifica le impostazioni della coda come fa Applica nella finestra; rifiuta opzioni e scelte sconosciute e le combinazioni vietate dalla stampante, e in tal caso non modifica nulla.</translation>
        </message>
        <message>
            <source>Applies a saved profile to the queue; a profile of another printer model only with --force.</source>
            <translation>Applica un profilo salvato alla coda; un profilo di un altro modello di stampante solo con --force.</translation>
        </message>
        <message>
            <source>Copies a profile into a file; an existing file only with --replace.</source>
            <translation>Copia un profilo in un file; un file esistente solo con --replace.</translation>
        </message>
        <message>
            <source>Adds the profile of a file, named after the file; an existing profile only with --replace.</source>
            <translation>Aggiunge il profilo di un file, con il nome del file; un profilo esistente solo con --replace.</translation>
        </message>
        <message>
            <source>Records the answer to the usage data question.</source>
            <translation>Registra la risposta alla domanda sui dati di utilizzo.</translation>
        </message>
        <message>
            <source>Shows this help.</source>
            <translation>Mostra questa guida.</translation>
        </message>
        <message>
            <source>Usage:</source>
            <translation>Uso:</translation>
        </message>
        <message>
            <source>--json prints listings and results as JSON.</source>
            <translation>--json stampa elenchi e risultati in JSON.</translation>
        </message>
        <message>
            <source>Exit status: 0 done, 1 refused (the reason on standard error), 2 wrong usage.</source>
            <translation>Stato di uscita: 0 eseguito, 1 rifiutato (il motivo sullo standard error), 2 uso errato.</translation>
        </message>
        <message>
            <source>%1 is given twice.</source>
            <translation>%1 è indicato due volte.</translation>
        </message>
        <message>
            <source>%1 needs a value.</source>
            <translation>%1 richiede un valore.</translation>
        </message>
        <message>
            <source>Only one command at a time: %1 and %2.</source>
            <translation>Un solo comando alla volta: %1 e %2.</translation>
        </message>
        <message>
            <source>Unknown argument: %1</source>
            <translation>Argomento sconosciuto: %1</translation>
        </message>
        <message>
            <source>No command given.</source>
            <translation>Nessun comando indicato.</translation>
        </message>
        <message>
            <source>%1 does not go with %2.</source>
            <translation>%1 non si usa con %2.</translation>
        </message>
        <message>
            <source>Wrong number of arguments: %1</source>
            <translation>Numero di argomenti errato: %1</translation>
        </message>
        <message>
            <source>%1 needs %2.</source>
            <translation>%1 richiede %2.</translation>
        </message>
        <message>
            <source>An argument is empty.</source>
            <translation>Un argomento è vuoto.</translation>
        </message>
        <message>
            <source>Not a KEY=VALUE pair: %1</source>
            <translation>Non è una coppia KEY=VALUE: %1</translation>
        </message>
    </context>
    <context>
        <name>FinishingTab</name>
        <message>
            <source>Bi-Fold</source>
            <translation>Piegatura a metà</translation>
        </message>
        <message>
            <source>Direction of fold</source>
            <translation>Direzione piega</translation>
        </message>
        <message>
            <source>Engineering Fold</source>
            <translation>Piegatura per disegni</translation>
        </message>
        <message>
            <source>Finishing</source>
            <translation>Finitura</translation>
        </message>
        <message>
            <source>Number of sheets</source>
            <translation>Numero di fogli</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Disattivato</translation>
        </message>
        <message>
            <source>Offset jobs</source>
            <translation>Sfalsa i lavori</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Attivato</translation>
        </message>
        <message>
            <source>Print side</source>
            <translation>Lato di stampa</translation>
        </message>
        <message>
            <source>Punch</source>
            <translation>Perforazione</translation>
        </message>
        <message>
            <source>Punch Method:</source>
            <translation>Metodo di perforazione:</translation>
        </message>
        <message>
            <source>Rotate copies</source>
            <translation>Ruota le copie</translation>
        </message>
        <message>
            <source>Separation</source>
            <translation>Separazione</translation>
        </message>
        <message>
            <source>Staple location:</source>
            <translation>Posizione dei punti:</translation>
        </message>
        <message>
            <source>Staple method</source>
            <translation>Metodo di pinzatura</translation>
        </message>
        <message>
            <source>Staple:</source>
            <translation>Pinzatura:</translation>
        </message>
        <message>
            <source>Tri-Fold</source>
            <translation>Piegatura in tre</translation>
        </message>
        <message>
            <source>Z-Fold</source>
            <translation>Piegatura a Z</translation>
        </message>
    </context>
    <context>
        <name>GWLTab</name>
        <message>
            <source>Cancel printing</source>
            <translation>Annulla la stampa</translation>
        </message>
        <message>
            <source>Continue printing</source>
            <translation>Continua la stampa</translation>
        </message>
        <message>
            <source>Credentials and policies will be checked again during printing.</source>
            <translation>Credenziali e criteri verranno verificati di nuovo durante la stampa.</translation>
        </message>
        <message>
            <source>Login failed. The user name or password you entered is incorrect.</source>
            <translation>Accesso non riuscito. Il nome utente o la password inseriti non sono corretti.</translation>
        </message>
        <message>
            <source>Login user name</source>
            <translation>Nome utente di accesso</translation>
        </message>
        <message>
            <source>No notifications for policy conflicts</source>
            <translation>Nessuna notifica per i conflitti con i criteri</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Disattivato</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Attivato</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Porta</translation>
        </message>
        <message>
            <source>SHA-256 fingerprint:</source>
            <translation>Impronta SHA-256:</translation>
        </message>
        <message>
            <source>Server</source>
            <translation>Server</translation>
        </message>
        <message>
            <source>Server and user credentials have been authenticated and policies have been applied.</source>
            <translation>Il server e le credenziali dell&apos;utente sono stati autenticati e i criteri sono stati applicati.</translation>
        </message>
        <message>
            <source>Server, Port, and Login user information must be filled out.</source>
            <translation>È necessario compilare server, porta e dati dell&apos;utente di accesso.</translation>
        </message>
        <message>
            <source>The certificate of %1 has changed since you trusted it.</source>
            <translation>Il certificato di %1 è cambiato da quando lo hai considerato attendibile.</translation>
        </message>
        <message>
            <source>The system does not trust the certificate of %1.</source>
            <translation>Il sistema non considera attendibile il certificato di %1.</translation>
        </message>
        <message>
            <source>Trust this certificate for this server and port? Compare the fingerprint with the one your administrator gave you.</source>
            <translation>Considerare attendibile questo certificato per questo server e questa porta? Confronta l&apos;impronta con quella fornita dall&apos;amministratore.</translation>
        </message>
        <message>
            <source>Unable to connect to the server.</source>
            <translation>Impossibile connettersi al server.</translation>
        </message>
        <message>
            <source>Verify</source>
            <translation>Verifica</translation>
        </message>
        <message>
            <source>You do not have permission to print.</source>
            <translation>Non disponi dell&apos;autorizzazione a stampare.</translation>
        </message>
        <message>
            <source>You must click Verify after making changes.</source>
            <translation>Dopo aver apportato modifiche è necessario fare clic su Verifica.</translation>
        </message>
        <message>
            <source>The certificate of %1 cannot be trusted.</source>
            <translation>Il certificato di %1 non può essere considerato attendibile.</translation>
        </message>
        <message>
            <source>The certificate has expired.</source>
            <translation>Il certificato è scaduto.</translation>
        </message>
        <message>
            <source>The certificate is not valid yet.</source>
            <translation>Il certificato non è ancora valido.</translation>
        </message>
        <message>
            <source>The certificate was issued for another host name.</source>
            <translation>Il certificato è stato rilasciato per un altro nome host.</translation>
        </message>
        <message>
            <source>The certificate is self-signed.</source>
            <translation>Il certificato è autofirmato.</translation>
        </message>
        <message>
            <source>The certificate was issued by an authority the system does not know.</source>
            <translation>Il certificato è stato rilasciato da un&apos;autorità che il sistema non conosce.</translation>
        </message>
        <message>
            <source>The certificate is not valid.</source>
            <translation>Il certificato non è valido.</translation>
        </message>
    </context>
    <context>
        <name>GeneralTab</name>
        <message>
            <source>Basic</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>Black &amp; white</source>
            <translation>Bianco e nero</translation>
        </message>
        <message>
            <source>Collate</source>
            <translation>Fascicola</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Colore</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destinazione</translation>
        </message>
        <message>
            <source>Duplex</source>
            <translation>Fronte-retro</translation>
        </message>
        <message>
            <source>Full color</source>
            <translation>Quadricromia</translation>
        </message>
        <message>
            <source>Long edge</source>
            <translation>Lato lungo</translation>
        </message>
        <message>
            <source>Media size</source>
            <translation>Formato carta</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Tipo di supporto</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Disattivato</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Attivato</translation>
        </message>
        <message>
            <source>Print size</source>
            <translation>Formato di stampa</translation>
        </message>
        <message>
            <source>Short edge</source>
            <translation>Lato corto</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Origine</translation>
        </message>
    </context>
    <context>
        <name>ImagingTab</name>
        <message>
            <source>600 dpi</source>
            <translation>600 dpi</translation>
        </message>
        <message>
            <source>Adjustment</source>
            <translation>Regolazione</translation>
        </message>
        <message>
            <source>Black &amp; white</source>
            <translation>Bianco e nero</translation>
        </message>
        <message>
            <source>CIE optimization</source>
            <translation>Ottimizzazione CIE</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Colore</translation>
        </message>
        <message>
            <source>Color conversion</source>
            <translation>Conversione colore</translation>
        </message>
        <message>
            <source>Color reproduction</source>
            <translation>Riproduzione colore</translation>
        </message>
        <message>
            <source>Full color</source>
            <translation>Quadricromia</translation>
        </message>
        <message>
            <source>Gloss mode</source>
            <translation>Modalità lucida</translation>
        </message>
        <message>
            <source>Halftone screen</source>
            <translation>Retino mezzitoni</translation>
        </message>
        <message>
            <source>Imaging</source>
            <translation>Immagine</translation>
        </message>
        <message>
            <source>KIR</source>
            <translation>Smussatura KIR</translation>
        </message>
        <message>
            <source>Moire Prevention</source>
            <translation>Prevenzione moiré</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Disattivato</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Attivato</translation>
        </message>
        <message>
            <source>Print grays with black toner</source>
            <translation>Stampa i grigi con toner nero</translation>
        </message>
        <message>
            <source>Print quality</source>
            <translation>Qualità di stampa</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Risoluzione</translation>
        </message>
        <message>
            <source>Settings...</source>
            <translation>Impostazioni...</translation>
        </message>
        <message>
            <source>This printer&apos;s driver does not take adjustments.</source>
            <translation>Il driver di questa stampante non supporta le regolazioni.</translation>
        </message>
        <message>
            <source>TonerLite</source>
            <translation>Risparmio toner</translation>
        </message>
        <message>
            <source>Trapping</source>
            <translation>Sovrapposizione colori</translation>
        </message>
        <message>
            <source>Saving level</source>
            <translation>Livello di risparmio</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Job</source>
            <translation>Lavoro</translation>
        </message>
        <message>
            <source>Job settings</source>
            <translation>Impostazioni lavoro</translation>
        </message>
        <message>
            <source>Job storage:</source>
            <translation>Memorizzazione lavori:</translation>
        </message>
        <message>
            <source>Access code</source>
            <translation>Codice di accesso</translation>
        </message>
        <message>
            <source>Box number</source>
            <translation>Numero casella</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nessuno</translation>
        </message>
        <message>
            <source>Job accounting</source>
            <translation>Contabilità lavori</translation>
        </message>
        <message>
            <source>Account ID List</source>
            <translation>Elenco ID account</translation>
        </message>
        <message>
            <source>User Login</source>
            <translation>Accesso utente</translation>
        </message>
        <message>
            <source>User login</source>
            <translation>Accesso utente</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nome:</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Password:</translation>
        </message>
        <message>
            <source>Job name</source>
            <translation>Nome lavoro</translation>
        </message>
        <message>
            <source>Overwrite job name:</source>
            <translation>Sovrascrivi nome\nlavoro:</translation>
        </message>
        <message>
            <source>Job e-mail notification</source>
            <translation>Notifica lavoro\nvia e-mail</translation>
        </message>
        <message>
            <source>Application defined</source>
            <translation>Definito dall'applicazione</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizzato</translation>
        </message>
        <message>
            <source>Use job name + date and time</source>
            <translation>Nome lavoro + data e ora</translation>
        </message>
        <message>
            <source>Replace existing file</source>
            <translation>Sostituisci file esistente</translation>
        </message>
        <message>
            <source>Use specific account ID</source>
            <translation>Usa ID account specifico</translation>
        </message>
        <message>
            <source>Select account ID</source>
            <translation>Seleziona ID account</translation>
        </message>
        <message>
            <source>Account ID</source>
            <translation>ID account</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nuovo</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Account ID:</source>
            <translation>ID account:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Descrizione:</translation>
        </message>
        <message>
            <source>Private print</source>
            <translation>Stampa riservata</translation>
        </message>
        <message>
            <source>Custom box</source>
            <translation>Casella personalizzata</translation>
        </message>
        <message>
            <source>Proof and hold</source>
            <translation>Prova e trattieni</translation>
        </message>
        <message>
            <source>Job storage</source>
            <translation>Memorizzazione lavori</translation>
        </message>
        <message>
            <source>Access code must be 4 numbers in length.</source>
            <translation>Il codice di accesso deve essere di 4 cifre.</translation>
        </message>
        <message>
            <source>Enter a custom box number between 1 and 1000.</source>
            <translation>Inserire un numero di casella compreso tra 1 e 1000.</translation>
        </message>
        <message>
            <source>Enter the e-mail address in a valid format.</source>
            <translation>Inserire l'indirizzo e-mail in un formato valido.</translation>
        </message>
        <message>
            <source>For example: </source>
            <translation>Per esempio: </translation>
        </message>
        <message>
            <source>Value cannot contain the double quote (&quot;) character.</source>
            <translation>Il valore non può contenere le virgolette doppie (&quot;).</translation>
        </message>
        <message>
            <source>Enter a valid e-mail address.</source>
            <translation>Inserire un indirizzo e-mail valido.</translation>
        </message>
        <message>
            <source>E-mail address cannot contain any spaces.</source>
            <translation>L'indirizzo e-mail non può contenere spazi.</translation>
        </message>
        <message>
            <source>E-mail address should use only ASCII characters.</source>
            <translation>L'indirizzo e-mail deve contenere solo caratteri ASCII.</translation>
        </message>
        <message>
            <source>The custom job name field requires a name within a 128 character limit.</source>
            <translation>Il campo del nome lavoro personalizzato richiede un nome di massimo 128 caratteri.</translation>
        </message>
        <message>
            <source>Account ID must be 1 to 8 numbers in length</source>
            <translation>L'ID account deve essere composto da 1 a 8 cifre</translation>
        </message>
        <message>
            <source>You must add an account ID to the list.</source>
            <translation>È necessario aggiungere un ID account all'elenco.</translation>
        </message>
        <message>
            <source>User name must be at least one character long.</source>
            <translation>Il nome utente deve contenere almeno un carattere.</translation>
        </message>
        <message>
            <source>Job name:</source>
            <translation>Nome lavoro:</translation>
        </message>
        <message>
            <source>Access code:</source>
            <translation>Codice di accesso:</translation>
        </message>
        <message>
            <source>New Account ID</source>
            <translation>Nuovo ID account</translation>
        </message>
        <message>
            <source>Edit Account ID</source>
            <translation>Modifica ID account</translation>
        </message>
        <message>
            <source>Account ID Error</source>
            <translation>Errore ID account</translation>
        </message>
        <message>
            <source>This Account ID already exists.</source>
            <translation>Questo ID account esiste già.</translation>
        </message>
        <message>
            <source>Custom job name:</source>
            <translation>Nome personalizzato:</translation>
        </message>
    </context>
    <context>
        <name>LicenseDialog</name>
        <message>
            <source>Legal Notices</source>
            <translation>Note legali</translation>
        </message>
    </context>
    <context>
        <name>PasswordPrompt</name>
        <message>
            <source>Could not authorize.</source>
            <translation>Impossibile autorizzare.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Errore</translation>
        </message>
        <message>
            <source>Password Prompt</source>
            <translation>Richiesta password</translation>
        </message>
        <message>
            <source>Please enter the root password.</source>
            <translation>Inserire la password di root.</translation>
        </message>
    </context>
    <context>
        <name>PrinterTab</name>
        <message>
            <source>Printer</source>
            <translation>Stampante</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Stampanti</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destinazione</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Stato</translation>
        </message>
        <message>
            <source>Installed options</source>
            <translation>Opzioni installate</translation>
        </message>
        <message>
            <source>Root access is required to make changes to installable options</source>
            <translation>È necessario l'accesso root per modificare le opzioni installabili</translation>
        </message>
    </context>
    <context>
        <name>ProfileDialog</name>
        <message>
            <source>Printer model</source>
            <translation>Modello stampante</translation>
        </message>
        <message>
            <source>%1 (not installed)</source>
            <translation>%1 (non installato)</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Sconosciuto</translation>
        </message>
        <message>
            <source>Delete Profile</source>
            <translation>Elimina profilo</translation>
        </message>
        <message>
            <source>The profile could not be deleted.</source>
            <translation>Impossibile eliminare il profilo.</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>Profili</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Elemento</translation>
        </message>
        <message>
            <source>Detail</source>
            <translation>Dettaglio</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Edit...</source>
            <translation>Modifica...</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Applica</translation>
        </message>
        <message>
            <source>Save Profiles</source>
            <translation>Salva profili</translation>
        </message>
        <message>
            <source>Select profile:</source>
            <translation>Seleziona profilo:</translation>
        </message>
        <message>
            <source>Factory Default</source>
            <translation>Impostazioni fabbrica</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Attivato</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Disattivato</translation>
        </message>
        <message>
            <source>Private print</source>
            <translation>Stampa riservata</translation>
        </message>
        <message>
            <source>Custom box</source>
            <translation>Casella personalizzata</translation>
        </message>
        <message>
            <source>Custom watermark</source>
            <translation>Filigrana personalizzata</translation>
        </message>
        <message>
            <source>Black &amp; white</source>
            <translation>Bianco e nero</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>Print size</source>
            <translation>Formato di stampa</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Tipo di supporto</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Origine</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destinazione</translation>
        </message>
        <message>
            <source>Collate</source>
            <translation>Fascicola</translation>
        </message>
        <message>
            <source>Duplex</source>
            <translation>Fronte-retro</translation>
        </message>
        <message>
            <source>Imaging</source>
            <translation>Immagine</translation>
        </message>
        <message>
            <source>Trapping</source>
            <translation>Sovrapposizione colori</translation>
        </message>
        <message>
            <source>Gloss mode</source>
            <translation>Modalità lucida</translation>
        </message>
        <message>
            <source>CIE optimization</source>
            <translation>Ottimizzazione CIE</translation>
        </message>
        <message>
            <source>Halftone screen</source>
            <translation>Retino mezzitoni</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Risoluzione</translation>
        </message>
        <message>
            <source>TonerLite</source>
            <translation>Risparmio toner</translation>
        </message>
        <message>
            <source>HSL/Color Balance</source>
            <translation>HSL/Bilanciamento colore</translation>
        </message>
        <message>
            <source>Color adjustment</source>
            <translation>Regolazione colore</translation>
        </message>
        <message>
            <source>Monochrome adjustment</source>
            <translation>Regolazione monocromatica</translation>
        </message>
        <message>
            <source>Color mode</source>
            <translation>Modalità colore</translation>
        </message>
        <message>
            <source>Color reproduction</source>
            <translation>Riproduzione colore</translation>
        </message>
        <message>
            <source>Color conversion</source>
            <translation>Conversione colore</translation>
        </message>
        <message>
            <source>KIR</source>
            <translation>Smussatura KIR</translation>
        </message>
        <message>
            <source>Print grays with black toner</source>
            <translation>Stampa i grigi con toner nero</translation>
        </message>
        <message>
            <source>Moire Prevention</source>
            <translation>Prevenzione moiré</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>Booklet</source>
            <translation>Opuscolo</translation>
        </message>
        <message>
            <source>Finishing</source>
            <translation>Finitura</translation>
        </message>
        <message>
            <source>Separation</source>
            <translation>Separazione</translation>
        </message>
        <message>
            <source>Folding mode</source>
            <translation>Modalità di piegatura</translation>
        </message>
        <message>
            <source>Folding side</source>
            <translation>Lato di piegatura</translation>
        </message>
        <message>
            <source>Folding direction</source>
            <translation>Direzione di piegatura</translation>
        </message>
        <message>
            <source>Folding method</source>
            <translation>Metodo di piegatura</translation>
        </message>
        <message>
            <source>Bi-Folding side</source>
            <translation>Lato della piegatura a metà</translation>
        </message>
        <message>
            <source>Bi-Fold folding method</source>
            <translation>Metodo della piegatura a metà</translation>
        </message>
        <message>
            <source>Staple</source>
            <translation>Pinzatura</translation>
        </message>
        <message>
            <source>Staple method</source>
            <translation>Metodo di pinzatura</translation>
        </message>
        <message>
            <source>Punch</source>
            <translation>Perforazione</translation>
        </message>
        <message>
            <source>Job</source>
            <translation>Lavoro</translation>
        </message>
        <message>
            <source>Job settings</source>
            <translation>Impostazioni lavoro</translation>
        </message>
        <message>
            <source>Job accounting</source>
            <translation>Contabilità lavori</translation>
        </message>
        <message>
            <source>Job name</source>
            <translation>Nome lavoro</translation>
        </message>
        <message>
            <source>Job e-mail notification</source>
            <translation>Notifica lavoro via e-mail</translation>
        </message>
        <message>
            <source>User login</source>
            <translation>Accesso utente</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>Filigrana</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Testo</translation>
        </message>
        <message>
            <source>Publishing</source>
            <translation>Pubblicazione</translation>
        </message>
        <message>
            <source>Cover mode</source>
            <translation>Modalità copertina</translation>
        </message>
        <message>
            <source>Page insert</source>
            <translation>Inserimento pagine</translation>
        </message>
        <message>
            <source>Transparency interleaving</source>
            <translation>Interfoliazione lucidi</translation>
        </message>
    </context>
    <context>
        <name>ProfileEditDialog</name>
        <message>
            <source>Edit Profile</source>
            <translation>Modifica profilo</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nome:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Descrizione:</translation>
        </message>
        <message>
            <source>The profile could not be changed.</source>
            <translation>Impossibile modificare il profilo.</translation>
        </message>
    </context>
    <context>
        <name>ProfileSaveDialog</name>
        <message>
            <source>Save Profile</source>
            <translation>Salva profilo</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nome:</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
        <message>
            <source>The profile could not be added. A maximum profile count of 25 has been reached.</source>
            <translation>Impossibile aggiungere il profilo. È stato raggiunto il numero massimo di 25 profili.</translation>
        </message>
        <message>
            <source>This name is reserved</source>
            <translation>Questo nome è riservato</translation>
        </message>
        <message>
            <source>You must enter a profile name</source>
            <translation>È necessario inserire un nome per il profilo</translation>
        </message>
        <message>
            <source>The profile could not be saved.</source>
            <translation>Impossibile salvare il profilo.</translation>
        </message>
    </context>
    <context>
        <name>PublishingTab</name>
        <message>
            <source>Back</source>
            <translation>Retro</translation>
        </message>
        <message>
            <source>Cover mode</source>
            <translation>Modalità copertina</translation>
        </message>
        <message>
            <source>Cover mode:</source>
            <translation>Modalità copertina:</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Fronte</translation>
        </message>
        <message>
            <source>Front and back</source>
            <translation>Fronte e retro</translation>
        </message>
        <message>
            <source>Insert before pages:</source>
            <translation>Prima delle pagine:</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>Interno</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>Esterno</translation>
        </message>
        <message>
            <source>Page insert</source>
            <translation>Inserimento pagine</translation>
        </message>
        <message>
            <source>Page insert:</source>
            <translation>Inserimento pagine:</translation>
        </message>
        <message>
            <source>Paper source for back cover:</source>
            <translation>Origine carta per copertina posteriore:</translation>
        </message>
        <message>
            <source>Paper source for backing:</source>
            <translation>Origine carta per fogli di supporto:</translation>
        </message>
        <message>
            <source>Paper source for front cover:</source>
            <translation>Origine carta per copertina anteriore:</translation>
        </message>
        <message>
            <source>Paper source for page:</source>
            <translation>Origine carta per pagine inserite:</translation>
        </message>
        <message>
            <source>Please enter your specified pages.</source>
            <translation>Inserire le pagine desiderate.</translation>
        </message>
        <message>
            <source>Please type a page range.</source>
            <translation>Digitare un intervallo di pagine.</translation>
        </message>
        <message>
            <source>Print onto back</source>
            <translation>Stampa sul retro</translation>
        </message>
        <message>
            <source>Print onto backing</source>
            <translation>Stampa sul supporto</translation>
        </message>
        <message>
            <source>Print onto front</source>
            <translation>Stampa sul fronte</translation>
        </message>
        <message>
            <source>Print onto:</source>
            <translation>Stampa su:</translation>
        </message>
        <message>
            <source>Publishing</source>
            <translation>Pubblicazione</translation>
        </message>
        <message>
            <source>Transparency interleaving</source>
            <translation>Interfoliazione lucidi</translation>
        </message>
        <message>
            <source>Transparency interleaving:</source>
            <translation>Interfoliazione lucidi:</translation>
        </message>
        <message>
            <source>You can only enter page numbers between 2 and 511</source>
            <translation>È possibile inserire solo numeri di pagina compresi tra 2 e 511</translation>
        </message>
        <message>
            <source>You can only enter page numbers between 3 and 511</source>
            <translation>È possibile inserire solo numeri di pagina compresi tra 3 e 511</translation>
        </message>
        <message>
            <source>You can only insert up to 50 pages.</source>
            <translation>È possibile inserire al massimo 50 pagine.</translation>
        </message>
    </context>
    <context>
        <name>QDialogButtonBox</name>
        <message>
            <source>Apply</source>
            <translation>Applica</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Annulla</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
    </context>
    <context>
        <name>QGnomeTheme</name>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Annulla</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Error: Printer does not exist or lpstat failed.</source>
            <translation>Errore: la stampante non esiste o lpstat non è riuscito.</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>Inattiva</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Disattivato</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Attivato</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>In pausa</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Stampa in corso</translation>
        </message>
    </context>
    <context>
        <name>QPlatformTheme</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Applica</translation>
        </message>
    </context>
    <context>
        <name>SecretFileNotice</name>
        <message>
            <source>The settings folder does not allow the print filter to read a file that holds a password or an access code, so that file is readable by you only. Printing with the print-management service, an access code or a login may fail because the print filter cannot read it.</source>
            <translation>La cartella delle impostazioni non consente al filtro di stampa di leggere un file che contiene una password o un codice di accesso, quindi quel file è leggibile solo da te. La stampa con il servizio di gestione della stampa, un codice di accesso o un accesso utente può non riuscire, perché il filtro di stampa non può leggerlo.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
    </context>
    <context>
        <name>SolDialog</name>
        <message>
            <source>Optidesk</source>
            <translation>Optidesk</translation>
        </message>
        <message>
            <source>Please do not run %1 as root.</source>
            <translation>Non eseguire %1 come root.</translation>
        </message>
        <message>
            <source>Solvane Optidesk</source>
            <translation>Solvane Optidesk</translation>
        </message>
        <message>
            <source>Save As...</source>
            <translation>Salva con nome...</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>Profili</translation>
        </message>
        <message>
            <source>Select a printer.</source>
            <translation>Selezionare una stampante.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Errore</translation>
        </message>
        <message>
            <source>Error: Printer does not exist or lpoptions failed.</source>
            <translation>Errore: la stampante non esiste o lpoptions non è riuscito.</translation>
        </message>
        <message>
            <source>Error: The settings could not be saved.</source>
            <translation>Errore: impossibile salvare le impostazioni.</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Operazione riuscita</translation>
        </message>
        <message>
            <source>Settings applied.</source>
            <translation>Impostazioni applicate.</translation>
        </message>
        <message>
            <source>It looks like your installed printers have changed.
Reloading list now.</source>
            <translation>Sembra che le stampanti installate siano cambiate.
Ricaricamento elenco in corso.</translation>
        </message>
        <message>
            <source>About Solvane Optidesk</source>
            <translation>Informazioni su Solvane Optidesk</translation>
        </message>
        <message>
            <source>Settings changed</source>
            <translation>Impostazioni modificate</translation>
        </message>
        <message>
            <source>%1 does not go with: %2. These settings were changed; they are set back when you change %3 again, unless something else forbids them.</source>
            <translation>%1 non è compatibile con: %2. Queste impostazioni sono state modificate; verranno ripristinate quando cambierà di nuovo %3, a meno che qualcos'altro lo impedisca.</translation>
        </message>
    </context>
    <context>
        <name>Tab</name>
        <message>
            <source> and %1: %2</source>
            <translation> e %1: %2</translation>
        </message>
        <message>
            <source>ERROR</source>
            <translation>ERRORE</translation>
        </message>
        <message>
            <source>ERROR: tabName not init'd!</source>
            <translation>ERRORE: nome della scheda non impostato!</translation>
        </message>
        <message>
            <source>Not available with %1: %2</source>
            <translation>Non disponibile con %1: %2</translation>
        </message>
        <message>
            <source>The printer has no such setting.</source>
            <translation>La stampante non dispone di questa impostazione.</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Attivato</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Disattivato</translation>
        </message>
    </context>
    <context>
        <name>TelemetryDialog</name>
        <message>
            <source>Data Collection</source>
            <translation>Raccolta dati</translation>
        </message>
        <message>
            <source>We ask you to help improve our application and/or products by providing usage information.</source>
            <translation>Le chiediamo di aiutarci a migliorare la nostra applicazione e/o i nostri prodotti fornendo informazioni sull'utilizzo.</translation>
        </message>
        <message>
            <source>The application DOES NOT collect any personal data.</source>
            <translation>L'applicazione NON raccoglie alcun dato personale.</translation>
        </message>
        <message>
            <source>Regarding data collection, please read the PRIVACY POLICY as follows.</source>
            <translation>Per quanto riguarda la raccolta dei dati, leggere l'INFORMATIVA SULLA PRIVACY riportata di seguito.</translation>
        </message>
        <message>
            <source>Yes, I want to help improve your products</source>
            <translation>Sì, desidero contribuire a migliorare i vostri prodotti</translation>
        </message>
        <message>
            <source>No, I do not wish to take part in this feature</source>
            <translation>No, non desidero partecipare a questa funzione</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Errore</translation>
        </message>
        <message>
            <source>Your answer could not be saved: %1 does not belong to you. Please ask your administrator to remove it.</source>
            <translation>Non è stato possibile salvare la risposta: %1 non appartiene a te. Chiedi all'amministratore di rimuoverlo.</translation>
        </message>
    </context>
    <context>
        <name>TestPageDrawing</name>
        <message>
            <source>Back of the sheet, top edge</source>
            <translation>Retro del foglio, bordo superiore</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Colore</translation>
        </message>
        <message>
            <source>Front of the sheet, top edge</source>
            <translation>Fronte del foglio, bordo superiore</translation>
        </message>
        <message>
            <source>Grey</source>
            <translation>Grigio</translation>
        </message>
        <message>
            <source>Printed: %1</source>
            <translation>Data di stampa: %1</translation>
        </message>
        <message>
            <source>Printer model: %1</source>
            <translation>Modello di stampante: %1</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Stampante: %1</translation>
        </message>
        <message>
            <source>Settings sent with this page:</source>
            <translation>Impostazioni inviate con questa pagina:</translation>
        </message>
        <message>
            <source>Test page</source>
            <translation>Pagina di prova</translation>
        </message>
        <message>
            <source>Test page, back of the sheet</source>
            <translation>Pagina di prova, retro del foglio</translation>
        </message>
    </context>
    <context>
        <name>TestPagePanel</name>
        <message>
            <source>Print Test Page</source>
            <translation>Stampa pagina di prova</translation>
        </message>
        <message>
            <source>Select a printer first.</source>
            <translation>Selezionare prima una stampante.</translation>
        </message>
        <message>
            <source>Some settings are in conflict; resolve them first.</source>
            <translation>Alcune impostazioni sono in conflitto; risolverle prima.</translation>
        </message>
        <message>
            <source>A test page is being sent.</source>
            <translation>È in corso l&apos;invio di una pagina di prova.</translation>
        </message>
        <message>
            <source>Test page</source>
            <translation>Pagina di prova</translation>
        </message>
        <message>
            <source>The printer is paused: the job waits until it is resumed.</source>
            <translation>La stampante è in pausa: il lavoro attende che venga ripresa.</translation>
        </message>
        <message>
            <source>Waiting to print.</source>
            <translation>In attesa di stampa.</translation>
        </message>
        <message>
            <source>Held: the job waits to be released.</source>
            <translation>Trattenuto: il lavoro attende di essere rilasciato.</translation>
        </message>
        <message>
            <source>Printing.</source>
            <translation>Stampa in corso.</translation>
        </message>
        <message>
            <source>Stopped.</source>
            <translation>Fermato.</translation>
        </message>
        <message>
            <source>Stopped: %1</source>
            <translation>Fermato: %1</translation>
        </message>
        <message>
            <source>Cancelled.</source>
            <translation>Annullato.</translation>
        </message>
        <message>
            <source>Aborted by the print system.</source>
            <translation>Interrotto dal sistema di stampa.</translation>
        </message>
        <message>
            <source>Completed.</source>
            <translation>Completato.</translation>
        </message>
        <message>
            <source>Finished: the print system no longer lists the job.</source>
            <translation>Terminato: il sistema di stampa non elenca più il lavoro.</translation>
        </message>
        <message>
            <source>Sending the test page to %1...</source>
            <translation>Invio della pagina di prova a %1...</translation>
        </message>
        <message>
            <source>Test page sent (job %1).</source>
            <translation>Pagina di prova inviata (lavoro %1).</translation>
        </message>
        <message>
            <source>The printer %1 does not accept jobs now; the test page was not sent.</source>
            <translation>La stampante %1 al momento non accetta lavori; la pagina di prova non è stata inviata.</translation>
        </message>
        <message>
            <source>The printer %1 no longer exists; the test page was not sent.</source>
            <translation>La stampante %1 non esiste più; la pagina di prova non è stata inviata.</translation>
        </message>
        <message>
            <source>The print system did not answer in time; the test page was not sent.</source>
            <translation>Il sistema di stampa non ha risposto in tempo; la pagina di prova non è stata inviata.</translation>
        </message>
        <message>
            <source>The test page could not be sent.</source>
            <translation>Impossibile inviare la pagina di prova.</translation>
        </message>
        <message>
            <source>The test page could not be sent: %1</source>
            <translation>Impossibile inviare la pagina di prova: %1</translation>
        </message>
    </context>
    <context>
        <name>WatermarkTab</name>
        <message>
            <source>Watermark</source>
            <translation>Filigrana</translation>
        </message>
        <message>
            <source>Watermark/Stamp</source>
            <translation>Filigrana/Timbro</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Testo</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Carattere</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Dimensione</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Colore</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Angolo</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stile</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Riempimento</translation>
        </message>
        <message>
            <source>Custom watermark:</source>
            <translation>Filigrana personalizzata:</translation>
        </message>
        <message>
            <source>A name starts with a visible character and holds no tab or other control character, no &quot;#&quot; after its first character and at most 32 characters.</source>
            <translation>Un nome inizia con un carattere visibile e non contiene tabulazioni o altri caratteri di controllo, nessun &quot;#&quot; dopo il primo carattere e al massimo 32 caratteri.</translation>
        </message>
        <message>
            <source>Repeat watermark</source>
            <translation>Ripeti la filigrana</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nuovo</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Super watermark</source>
            <translation>Super filigrana</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nessuna</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Nero</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizzato</translation>
        </message>
    </context>
    <context>
        <name>adjustmentDialog</name>
        <message>
            <source>Adjustment Settings</source>
            <translation>Impostazioni di regolazione</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Blu</translation>
        </message>
        <message>
            <source>Color balance</source>
            <translation>Bilanciamento colore</translation>
        </message>
        <message>
            <source>Color levels</source>
            <translation>Livelli colore</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contrasto</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizzato</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Ciano</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Verde</translation>
        </message>
        <message>
            <source>HSL(hue, saturation and lightness)</source>
            <translation>HSL (tonalità, saturazione e luminosità)</translation>
        </message>
        <message>
            <source>Hue Adjustment</source>
            <translation>Regolazione della tonalità</translation>
        </message>
        <message>
            <source>Lightness</source>
            <translation>Luminosità</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>Magenta</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Tutte le tonalità</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rosso</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturazione</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Giallo</translation>
        </message>
    </context>
    <context>
        <name>kcurl</name>
        <message>
            <source>The server&apos;s certificate has changed since it was trusted.</source>
            <translation>Il certificato del server è cambiato da quando è stato considerato attendibile.</translation>
        </message>
        <message>
            <source>The server&apos;s certificate is not trusted.</source>
            <translation>Il certificato del server non è attendibile.</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>Il server non ha risposto in tempo.</translation>
        </message>
        <message>
            <source>The server&apos;s reply is too large.</source>
            <translation>La risposta del server è troppo grande.</translation>
        </message>
        <message>
            <source>The server&apos;s certificate cannot be trusted.</source>
            <translation>Il certificato del server non può essere considerato attendibile.</translation>
        </message>
    </context>
    <context>
        <name>monoDialog</name>
        <message>
            <source>Adjustment Settings</source>
            <translation>Impostazioni di regolazione</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Luminosità</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contrasto</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizzato</translation>
        </message>
    </context>
</TS>
