<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
    <context>
        <name>AboutDialog</name>
        <message>
            <source>About</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Data collection</source>
            <translation>Datenerfassung</translation>
        </message>
        <message>
            <source>Legal notices</source>
            <translation>Rechtliche Hinweise</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Version</translation>
        </message>
        <message>
            <source>Copyright © Solvane. All rights reserved.</source>
            <translation>Copyright © Solvane. Alle Rechte vorbehalten.</translation>
        </message>
        <message>
            <source>Solvane and Optidesk are trademarks of Solvane.</source>
            <translation>Solvane und Optidesk sind Marken von Solvane.</translation>
        </message>
    </context>
    <context>
        <name>BookletTab</name>
        <message>
            <source>Booklet</source>
            <translation>Broschüre</translation>
        </message>
        <message>
            <source>Booklet fold</source>
            <translation>Broschürenfalz</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>Left edge binding</source>
            <translation>Bindung links</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Right edge binding</source>
            <translation>Bindung rechts</translation>
        </message>
    </context>
    <context>
        <name>FinishingTab</name>
        <message>
            <source>Bi-Fold</source>
            <translation>Mittelfalz</translation>
        </message>
        <message>
            <source>Direction of fold</source>
            <translation>Falzrichtung</translation>
        </message>
        <message>
            <source>Engineering Fold</source>
            <translation>Planfalz</translation>
        </message>
        <message>
            <source>Finishing</source>
            <translation>Endverarbeitung</translation>
        </message>
        <message>
            <source>Number of sheets</source>
            <translation>Anzahl der Blätter</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Offset jobs</source>
            <translation>Aufträge versetzen</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Print side</source>
            <translation>Druckseite</translation>
        </message>
        <message>
            <source>Punch</source>
            <translation>Lochen</translation>
        </message>
        <message>
            <source>Punch Method:</source>
            <translation>Lochungsart:</translation>
        </message>
        <message>
            <source>Rotate copies</source>
            <translation>Kopien drehen</translation>
        </message>
        <message>
            <source>Separation</source>
            <translation>Trennung</translation>
        </message>
        <message>
            <source>Staple location:</source>
            <translation>Heftposition:</translation>
        </message>
        <message>
            <source>Staple method</source>
            <translation>Heftmethode</translation>
        </message>
        <message>
            <source>Staple:</source>
            <translation>Heften:</translation>
        </message>
        <message>
            <source>Tri-Fold</source>
            <translation>Wickelfalz</translation>
        </message>
        <message>
            <source>Z-Fold</source>
            <translation>Z-Falz</translation>
        </message>
    </context>
    <context>
        <name>GeneralTab</name>
        <message>
            <source>Basic</source>
            <translation>Basis</translation>
        </message>
        <message>
            <source>Black &amp; white</source>
            <translation>Schwarzweiß</translation>
        </message>
        <message>
            <source>Collate</source>
            <translation>Sortieren</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Ausgabeziel</translation>
        </message>
        <message>
            <source>Duplex</source>
            <translation>Duplex</translation>
        </message>
        <message>
            <source>Full color</source>
            <translation>Vollfarbe</translation>
        </message>
        <message>
            <source>Long edge</source>
            <translation>Lange Kante</translation>
        </message>
        <message>
            <source>Media size</source>
            <translation>Papierformat</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Medientyp</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Print size</source>
            <translation>Druckformat</translation>
        </message>
        <message>
            <source>Short edge</source>
            <translation>Kurze Kante</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Quelle</translation>
        </message>
    </context>
    <context>
        <name>LicenseDialog</name>
        <message>
            <source>Legal Notices</source>
            <translation>Rechtliche Hinweise</translation>
        </message>
    </context>
    <context>
        <name>PasswordPrompt</name>
        <message>
            <source>Could not authorize.</source>
            <translation>Autorisierung fehlgeschlagen.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Password Prompt</source>
            <translation>Passwortabfrage</translation>
        </message>
        <message>
            <source>Please enter the root password.</source>
            <translation>Bitte geben Sie das root-Passwort ein.</translation>
        </message>
    </context>
    <context>
        <name>PrinterTab</name>
        <message>
            <source>Printer</source>
            <translation>Drucker</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Drucker</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Ziel</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Installed options</source>
            <translation>Installierte Optionen</translation>
        </message>
        <message>
            <source>Root access is required to make changes to installable options</source>
            <translation>Zum Ändern installierbarer Optionen sind Root-Rechte erforderlich</translation>
        </message>
    </context>
    <context>
        <name>QDialogButtonBox</name>
        <message>
            <source>Apply</source>
            <translation>Anwenden</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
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
            <translation>&amp;Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Error: Printer does not exist or lpstat failed.</source>
            <translation>Fehler: Der Drucker existiert nicht oder lpstat ist fehlgeschlagen.</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Angehalten</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Druckt</translation>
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
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Anwenden</translation>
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
            <translation>Bitte führen Sie %1 nicht als root aus.</translation>
        </message>
        <message>
            <source>Solvane Optidesk</source>
            <translation>Solvane Optidesk</translation>
        </message>
        <message>
            <source>Save As...</source>
            <translation>Speichern unter...</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>Profile</translation>
        </message>
        <message>
            <source>Select a printer.</source>
            <translation>Wählen Sie einen Drucker aus.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Error: Printer does not exist or lpoptions failed.</source>
            <translation>Fehler: Der Drucker existiert nicht oder lpoptions ist fehlgeschlagen.</translation>
        </message>
        <message>
            <source>Error: The settings could not be saved.</source>
            <translation>Fehler: Die Einstellungen konnten nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Erfolg</translation>
        </message>
        <message>
            <source>Settings applied.</source>
            <translation>Einstellungen übernommen.</translation>
        </message>
        <message>
            <source>It looks like your installed printers have changed.
Reloading list now.</source>
            <translation>Ihre installierten Drucker scheinen sich geändert zu haben.
Die Liste wird neu geladen.</translation>
        </message>
    </context>
    <context>
        <name>Tab</name>
        <message>
            <source> and %1: %2</source>
            <translation> und %1: %2</translation>
        </message>
        <message>
            <source>ERROR</source>
            <translation>FEHLER</translation>
        </message>
        <message>
            <source>ERROR: tabName not init'd!</source>
            <translation>FEHLER: Name der Registerkarte nicht festgelegt!</translation>
        </message>
        <message>
            <source>Not available with %1: %2</source>
            <translation>Nicht verfügbar mit %1: %2</translation>
        </message>
        <message>
            <source>The printer has no such setting.</source>
            <translation>Der Drucker hat diese Einstellung nicht.</translation>
        </message>
    </context>
    <context>
        <name>TelemetryDialog</name>
        <message>
            <source>Data Collection</source>
            <translation>Datenerfassung</translation>
        </message>
        <message>
            <source>We ask you to help improve our application and/or products by providing usage information.</source>
            <translation>Wir bitten Sie, uns durch die Übermittlung von Nutzungsinformationen bei der Verbesserung unserer Anwendung und/oder Produkte zu helfen.</translation>
        </message>
        <message>
            <source>The application DOES NOT collect any personal data.</source>
            <translation>Die Anwendung erfasst KEINE personenbezogenen Daten.</translation>
        </message>
        <message>
            <source>Regarding data collection, please read the PRIVACY POLICY as follows.</source>
            <translation>Bitte lesen Sie zur Datenerfassung die folgende DATENSCHUTZERKLÄRUNG.</translation>
        </message>
        <message>
            <source>Yes, I want to help improve your products</source>
            <translation>Ja, ich möchte helfen, Ihre Produkte zu verbessern</translation>
        </message>
        <message>
            <source>No, I do not wish to take part in this feature</source>
            <translation>Nein, ich möchte an dieser Funktion nicht teilnehmen</translation>
        </message>
    </context>
</TS>
