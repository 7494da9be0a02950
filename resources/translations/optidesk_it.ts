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
            <source>TonerLite</source>
            <translation>Risparmio toner</translation>
        </message>
        <message>
            <source>Trapping</source>
            <translation>Sovrapposizione colori</translation>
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
            <translation>Inserisci prima delle pagine:</translation>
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
            <translation>Stampa sul foglio di supporto</translation>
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
