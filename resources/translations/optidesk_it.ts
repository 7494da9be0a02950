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
        <name>FinishingTab</name>
        <message>
            <source>Bi-Fold</source>
            <translation>Piegatura a metà</translation>
        </message>
        <message>
            <source>Direction of fold</source>
            <translation>Direzione di piegatura</translation>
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
    </context>
</TS>
