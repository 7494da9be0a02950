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
        <name>CaptionMark</name>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <translation>Fehler: %1</translation>
        </message>
        <message>
            <source>%1 (error)</source>
            <translation>%1 (Fehler)</translation>
        </message>
    </context>
    <context>
        <name>ComboBoxEx</name>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ein</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Unknown queue: %1</source>
            <translation>Unbekannte Warteschlange: %1</translation>
        </message>
        <message>
            <source>The printer description of %1 cannot be read.</source>
            <translation>Die Druckerbeschreibung von %1 kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The print system cannot be reached.</source>
            <translation>Das Drucksystem ist nicht erreichbar.</translation>
        </message>
        <message>
            <source>No printer queues of the maker.</source>
            <translation>Keine Druckerwarteschlangen des Herstellers.</translation>
        </message>
        <message>
            <source>set</source>
            <translation>gesetzt</translation>
        </message>
        <message>
            <source>not set</source>
            <translation>nicht gesetzt</translation>
        </message>
        <message>
            <source>Queue %1 (%2)</source>
            <translation>Warteschlange %1 (%2)</translation>
        </message>
        <message>
            <source>Current: %1</source>
            <translation>Aktuell: %1</translation>
        </message>
        <message>
            <source>none</source>
            <translation>keine</translation>
        </message>
        <message>
            <source>Printer default: %1</source>
            <translation>Druckerstandard: %1</translation>
        </message>
        <message>
            <source>Choices: %1</source>
            <translation>Auswahl: %1</translation>
        </message>
        <message>
            <source>Other settings:</source>
            <translation>Weitere Einstellungen:</translation>
        </message>
        <message>
            <source>Unknown option for %1: %2</source>
            <translation>Unbekannte Option für %1: %2</translation>
        </message>
        <message>
            <source>%1 is an installed option of the printer; change it in the window.</source>
            <translation>%1 ist eine installierte Option des Druckers; ändern Sie sie im Fenster.</translation>
        </message>
        <message>
            <source>Unknown choice for %1: %2 (choices: %3)</source>
            <translation>Unbekannte Auswahl für %1: %2 (Auswahl: %3)</translation>
        </message>
        <message>
            <source>%1=%2 is not possible: %3</source>
            <translation>%1=%2 ist nicht möglich: %3</translation>
        </message>
        <message>
            <source>Nothing was changed.</source>
            <translation>Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Not a possible profile name: %1</source>
            <translation>Kein möglicher Profilname: %1</translation>
        </message>
        <message>
            <source>Unknown profile: %1</source>
            <translation>Unbekanntes Profil: %1</translation>
        </message>
        <message>
            <source>The file cannot be read: %1</source>
            <translation>Die Datei kann nicht gelesen werden: %1</translation>
        </message>
        <message>
            <source>The file is too large: %1 (at most %2 bytes)</source>
            <translation>Die Datei ist zu groß: %1 (höchstens %2 Byte)</translation>
        </message>
        <message>
            <source>Not a profile file: %1</source>
            <translation>Keine Profildatei: %1</translation>
        </message>
        <message>
            <source>%1 exists already; add --replace to replace it.</source>
            <translation>%1 existiert bereits; fügen Sie --replace hinzu, um es zu ersetzen.</translation>
        </message>
        <message>
            <source>%1 is taken by something that is not a profile.</source>
            <translation>%1 ist durch etwas belegt, das kein Profil ist.</translation>
        </message>
        <message>
            <source>There are %1 profiles already, the most there can be.</source>
            <translation>Es gibt bereits %1 Profile, die Höchstzahl.</translation>
        </message>
        <message>
            <source>The file could not be written: %1</source>
            <translation>Die Datei konnte nicht geschrieben werden: %1</translation>
        </message>
        <message>
            <source>The profile %1 was saved for %2, but %3 is a %4; add --force to apply it anyway.</source>
            <translation>Das Profil %1 wurde für %2 gespeichert, aber %3 ist ein %4; fügen Sie --force hinzu, um es trotzdem anzuwenden.</translation>
        </message>
        <message>
            <source>an unknown model</source>
            <translation>ein unbekanntes Modell</translation>
        </message>
        <message>
            <source>Profile %1 applied to %2.</source>
            <translation>Profil %1 auf %2 angewendet.</translation>
        </message>
        <message>
            <source>Profile %1 written to %2.</source>
            <translation>Profil %1 nach %2 geschrieben.</translation>
        </message>
        <message>
            <source>A profile named %1 exists already; add --replace to replace it.</source>
            <translation>Ein Profil namens %1 existiert bereits; fügen Sie --replace hinzu, um es zu ersetzen.</translation>
        </message>
        <message>
            <source>Profile %1 imported.</source>
            <translation>Profil %1 importiert.</translation>
        </message>
        <message>
            <source>Run &quot;%1 --help&quot; for the usage.</source>
            <translation>Rufen Sie „%1 --help“ für die Verwendung auf.</translation>
        </message>
        <message>
            <source>Opens the window.</source>
            <translation>Öffnet das Fenster.</translation>
        </message>
        <message>
            <source>Lists the maker&apos;s printer queues: name, state and device URI.</source>
            <translation>Listet die Druckerwarteschlangen des Herstellers auf: Name, Status und Geräte-URI.</translation>
        </message>
        <message>
            <source>Shows every option of the queue: the current choice, the printer default, the choices, and why a choice is not available now.</source>
            <translation>Zeigt jede Option der Warteschlange: die aktuelle Auswahl, den Druckerstandard, die Auswahlmöglichkeiten und warum eine Auswahl gerade nicht verfügbar ist.</translation>
        </message>
        <message>
            <source>Changes the queue&apos;s settings as Apply does in the window; refuses unknown options and choices and combinations the printer forbids, and then changes nothing.</source>
            <translation>Ändert die Einstellungen der Warteschlange wie Übernehmen im Fenster; lehnt unbekannte Optionen und Auswahlen sowie vom Drucker verbotene Kombinationen ab und ändert dann nichts.</translation>
        </message>
        <message>
            <source>Applies a saved profile to the queue; a profile of another printer model only with --force.</source>
            <translation>Wendet ein gespeichertes Profil auf die Warteschlange an; ein Profil eines anderen Druckermodells nur mit --force.</translation>
        </message>
        <message>
            <source>Copies a profile into a file; an existing file only with --replace.</source>
            <translation>Kopiert ein Profil in eine Datei; eine vorhandene Datei nur mit --replace.</translation>
        </message>
        <message>
            <source>Adds the profile of a file, named after the file; an existing profile only with --replace.</source>
            <translation>Fügt das Profil einer Datei hinzu, benannt nach der Datei; ein vorhandenes Profil nur mit --replace.</translation>
        </message>
        <message>
            <source>Records the answer to the usage data question.</source>
            <translation>Speichert die Antwort auf die Frage nach Nutzungsdaten.</translation>
        </message>
        <message>
            <source>Shows this help.</source>
            <translation>Zeigt diese Hilfe.</translation>
        </message>
        <message>
            <source>Usage:</source>
            <translation>Verwendung:</translation>
        </message>
        <message>
            <source>--json prints listings and results as JSON.</source>
            <translation>--json gibt Listen und Ergebnisse als JSON aus.</translation>
        </message>
        <message>
            <source>Exit status: 0 done, 1 refused (the reason on standard error), 2 wrong usage.</source>
            <translation>Exit-Status: 0 erledigt, 1 abgelehnt (der Grund auf der Standardfehlerausgabe), 2 falsche Verwendung.</translation>
        </message>
        <message>
            <source>%1 is given twice.</source>
            <translation>%1 ist zweimal angegeben.</translation>
        </message>
        <message>
            <source>%1 needs a value.</source>
            <translation>%1 braucht einen Wert.</translation>
        </message>
        <message>
            <source>Only one command at a time: %1 and %2.</source>
            <translation>Nur ein Befehl auf einmal: %1 und %2.</translation>
        </message>
        <message>
            <source>Unknown argument: %1</source>
            <translation>Unbekanntes Argument: %1</translation>
        </message>
        <message>
            <source>No command given.</source>
            <translation>Kein Befehl angegeben.</translation>
        </message>
        <message>
            <source>%1 does not go with %2.</source>
            <translation>%1 passt nicht zu %2.</translation>
        </message>
        <message>
            <source>Wrong number of arguments: %1</source>
            <translation>Falsche Anzahl von Argumenten: %1</translation>
        </message>
        <message>
            <source>%1 needs %2.</source>
            <translation>%1 braucht %2.</translation>
        </message>
        <message>
            <source>An argument is empty.</source>
            <translation>Ein Argument ist leer.</translation>
        </message>
        <message>
            <source>Not a KEY=VALUE pair: %1</source>
            <translation>Kein KEY=VALUE-Paar: %1</translation>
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
        <name>GWLTab</name>
        <message>
            <source>Cancel printing</source>
            <translation>Druck abbrechen</translation>
        </message>
        <message>
            <source>Continue printing</source>
            <translation>Druck fortsetzen</translation>
        </message>
        <message>
            <source>Credentials and policies will be checked again during printing.</source>
            <translation>Anmeldedaten und Richtlinien werden beim Drucken erneut geprüft.</translation>
        </message>
        <message>
            <source>Login failed. The user name or password you entered is incorrect.</source>
            <translation>Anmeldung fehlgeschlagen. Der eingegebene Benutzername oder das Passwort ist falsch.</translation>
        </message>
        <message>
            <source>Login user name</source>
            <translation>Anmeldename</translation>
        </message>
        <message>
            <source>No notifications for policy conflicts</source>
            <translation>Keine Benachrichtigung bei Richtlinienkonflikten</translation>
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
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>SHA-256 fingerprint:</source>
            <translation>SHA-256-Fingerabdruck:</translation>
        </message>
        <message>
            <source>Server</source>
            <translation>Server</translation>
        </message>
        <message>
            <source>Server and user credentials have been authenticated and policies have been applied.</source>
            <translation>Server und Anmeldedaten wurden authentifiziert, die Richtlinien wurden angewendet.</translation>
        </message>
        <message>
            <source>Server, Port, and Login user information must be filled out.</source>
            <translation>Server, Port und Anmeldedaten müssen ausgefüllt sein.</translation>
        </message>
        <message>
            <source>The certificate of %1 has changed since you trusted it.</source>
            <translation>Das Zertifikat von %1 hat sich geändert, seit Sie ihm vertraut haben.</translation>
        </message>
        <message>
            <source>The system does not trust the certificate of %1.</source>
            <translation>Das System vertraut dem Zertifikat von %1 nicht.</translation>
        </message>
        <message>
            <source>Trust this certificate for this server and port? Compare the fingerprint with the one your administrator gave you.</source>
            <translation>Diesem Zertifikat für diesen Server und Port vertrauen? Vergleichen Sie den Fingerabdruck mit dem, den Ihr Administrator Ihnen genannt hat.</translation>
        </message>
        <message>
            <source>Unable to connect to the server.</source>
            <translation>Keine Verbindung zum Server möglich.</translation>
        </message>
        <message>
            <source>Verify</source>
            <translation>Prüfen</translation>
        </message>
        <message>
            <source>You do not have permission to print.</source>
            <translation>Sie sind nicht zum Drucken berechtigt.</translation>
        </message>
        <message>
            <source>You must click Verify after making changes.</source>
            <translation>Nach Änderungen müssen Sie auf „Prüfen“ klicken.</translation>
        </message>
        <message>
            <source>The certificate of %1 cannot be trusted.</source>
            <translation>Dem Zertifikat von %1 kann nicht vertraut werden.</translation>
        </message>
        <message>
            <source>The certificate has expired.</source>
            <translation>Das Zertifikat ist abgelaufen.</translation>
        </message>
        <message>
            <source>The certificate is not valid yet.</source>
            <translation>Das Zertifikat ist noch nicht gültig.</translation>
        </message>
        <message>
            <source>The certificate was issued for another host name.</source>
            <translation>Das Zertifikat wurde für einen anderen Hostnamen ausgestellt.</translation>
        </message>
        <message>
            <source>The certificate is self-signed.</source>
            <translation>Das Zertifikat ist selbst signiert.</translation>
        </message>
        <message>
            <source>The certificate was issued by an authority the system does not know.</source>
            <translation>Das Zertifikat wurde von einer Zertifizierungsstelle ausgestellt, die das System nicht kennt.</translation>
        </message>
        <message>
            <source>The certificate is not valid.</source>
            <translation>Das Zertifikat ist ungültig.</translation>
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
        <name>ImagingTab</name>
        <message>
            <source>600 dpi</source>
            <translation>600 dpi</translation>
        </message>
        <message>
            <source>Adjustment</source>
            <translation>Anpassung</translation>
        </message>
        <message>
            <source>Black &amp; white</source>
            <translation>Schwarzweiß</translation>
        </message>
        <message>
            <source>CIE optimization</source>
            <translation>CIE-Optimierung</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Color conversion</source>
            <translation>Farbkonvertierung</translation>
        </message>
        <message>
            <source>Color reproduction</source>
            <translation>Farbwiedergabe</translation>
        </message>
        <message>
            <source>Full color</source>
            <translation>Vollfarbe</translation>
        </message>
        <message>
            <source>Gloss mode</source>
            <translation>Glanzmodus</translation>
        </message>
        <message>
            <source>Halftone screen</source>
            <translation>Halbtonraster</translation>
        </message>
        <message>
            <source>Imaging</source>
            <translation>Bild</translation>
        </message>
        <message>
            <source>KIR</source>
            <translation>KIR-Glättung</translation>
        </message>
        <message>
            <source>Moire Prevention</source>
            <translation>Moiré-Vermeidung</translation>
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
            <source>Print grays with black toner</source>
            <translation>Grau nur mit Schwarz drucken</translation>
        </message>
        <message>
            <source>Print quality</source>
            <translation>Druckqualität</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Auflösung</translation>
        </message>
        <message>
            <source>Settings...</source>
            <translation>Einstellungen...</translation>
        </message>
        <message>
            <source>This printer&apos;s driver does not take adjustments.</source>
            <translation>Der Treiber dieses Druckers unterstützt keine Anpassungen.</translation>
        </message>
        <message>
            <source>TonerLite</source>
            <translation>Tonersparmodus</translation>
        </message>
        <message>
            <source>Trapping</source>
            <translation>Überfüllung</translation>
        </message>
        <message>
            <source>Saving level</source>
            <translation>Sparstufe</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Job</source>
            <translation>Auftrag</translation>
        </message>
        <message>
            <source>Job settings</source>
            <translation>Auftragseinstellungen</translation>
        </message>
        <message>
            <source>Job storage:</source>
            <translation>Auftragsspeicherung:</translation>
        </message>
        <message>
            <source>Access code</source>
            <translation>Zugangscode</translation>
        </message>
        <message>
            <source>Box number</source>
            <translation>Boxnummer</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Kennwort</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Job accounting</source>
            <translation>Kostenstellen</translation>
        </message>
        <message>
            <source>Account ID List</source>
            <translation>Kontonummernliste</translation>
        </message>
        <message>
            <source>User Login</source>
            <translation>Benutzeranmeldung</translation>
        </message>
        <message>
            <source>User login</source>
            <translation>Benutzeranmeldung</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Kennwort:</translation>
        </message>
        <message>
            <source>Job name</source>
            <translation>Auftragsname</translation>
        </message>
        <message>
            <source>Overwrite job name:</source>
            <translation>Auftragsnamen\nüberschreiben:</translation>
        </message>
        <message>
            <source>Job e-mail notification</source>
            <translation>E-Mail-Benachrichtigung\nzum Auftrag</translation>
        </message>
        <message>
            <source>Application defined</source>
            <translation>Von der Anwendung</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Eigener</translation>
        </message>
        <message>
            <source>Use job name + date and time</source>
            <translation>Name + Zeitstempel</translation>
        </message>
        <message>
            <source>Replace existing file</source>
            <translation>Datei ersetzen</translation>
        </message>
        <message>
            <source>Use specific account ID</source>
            <translation>Kontonummer eingeben</translation>
        </message>
        <message>
            <source>Select account ID</source>
            <translation>Kontonummer auswählen</translation>
        </message>
        <message>
            <source>Account ID</source>
            <translation>Kontonummer</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Neu</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Account ID:</source>
            <translation>Kontonummer:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Beschreibung:</translation>
        </message>
        <message>
            <source>Private print</source>
            <translation>Vertraulicher Druck</translation>
        </message>
        <message>
            <source>Custom box</source>
            <translation>Eigene Box</translation>
        </message>
        <message>
            <source>Proof and hold</source>
            <translation>Probedruck und Halten</translation>
        </message>
        <message>
            <source>Job storage</source>
            <translation>Auftragsspeicherung</translation>
        </message>
        <message>
            <source>Access code must be 4 numbers in length.</source>
            <translation>Der Zugangscode muss aus 4 Ziffern bestehen.</translation>
        </message>
        <message>
            <source>Enter a custom box number between 1 and 1000.</source>
            <translation>Geben Sie eine Boxnummer zwischen 1 und 1000 ein.</translation>
        </message>
        <message>
            <source>Enter the e-mail address in a valid format.</source>
            <translation>Geben Sie die E-Mail-Adresse in einem gültigen Format ein.</translation>
        </message>
        <message>
            <source>For example: </source>
            <translation>Zum Beispiel: </translation>
        </message>
        <message>
            <source>Value cannot contain the double quote (&quot;) character.</source>
            <translation>Der Wert darf kein doppeltes Anführungszeichen (&quot;) enthalten.</translation>
        </message>
        <message>
            <source>Enter a valid e-mail address.</source>
            <translation>Geben Sie eine gültige E-Mail-Adresse ein.</translation>
        </message>
        <message>
            <source>E-mail address cannot contain any spaces.</source>
            <translation>Die E-Mail-Adresse darf keine Leerzeichen enthalten.</translation>
        </message>
        <message>
            <source>E-mail address should use only ASCII characters.</source>
            <translation>Die E-Mail-Adresse darf nur ASCII-Zeichen enthalten.</translation>
        </message>
        <message>
            <source>The custom job name field requires a name within a 128 character limit.</source>
            <translation>Das Feld für den eigenen Auftragsnamen verlangt einen Namen mit höchstens 128 Zeichen.</translation>
        </message>
        <message>
            <source>Account ID must be 1 to 8 numbers in length</source>
            <translation>Die Kontonummer muss aus 1 bis 8 Ziffern bestehen</translation>
        </message>
        <message>
            <source>You must add an account ID to the list.</source>
            <translation>Sie müssen der Liste eine Kontonummer hinzufügen.</translation>
        </message>
        <message>
            <source>User name must be at least one character long.</source>
            <translation>Der Benutzername muss mindestens ein Zeichen lang sein.</translation>
        </message>
        <message>
            <source>Job name:</source>
            <translation>Auftragsname:</translation>
        </message>
        <message>
            <source>Access code:</source>
            <translation>Zugangscode:</translation>
        </message>
        <message>
            <source>New Account ID</source>
            <translation>Neue Kontonummer</translation>
        </message>
        <message>
            <source>Edit Account ID</source>
            <translation>Kontonummer bearbeiten</translation>
        </message>
        <message>
            <source>Account ID Error</source>
            <translation>Fehler bei der Kontonummer</translation>
        </message>
        <message>
            <source>This Account ID already exists.</source>
            <translation>Diese Kontonummer ist bereits vorhanden.</translation>
        </message>
        <message>
            <source>Custom job name:</source>
            <translation>Eigener Name:</translation>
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
        <name>ProfileDialog</name>
        <message>
            <source>Printer model</source>
            <translation>Druckermodell</translation>
        </message>
        <message>
            <source>%1 (not installed)</source>
            <translation>%1 (nicht installiert)</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Unbekannt</translation>
        </message>
        <message>
            <source>Delete Profile</source>
            <translation>Profil löschen</translation>
        </message>
        <message>
            <source>The profile could not be deleted.</source>
            <translation>Das Profil konnte nicht gelöscht werden.</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>Profile</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Element</translation>
        </message>
        <message>
            <source>Detail</source>
            <translation>Detail</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Edit...</source>
            <translation>Bearbeiten...</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Anwenden</translation>
        </message>
        <message>
            <source>Save Profiles</source>
            <translation>Profile speichern</translation>
        </message>
        <message>
            <source>Select profile:</source>
            <translation>Profil auswählen:</translation>
        </message>
        <message>
            <source>Factory Default</source>
            <translation>Werkseinstellung</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Private print</source>
            <translation>Vertraulicher Druck</translation>
        </message>
        <message>
            <source>Custom box</source>
            <translation>Benutzerdefinierte Box</translation>
        </message>
        <message>
            <source>Custom watermark</source>
            <translation>Benutzerdefiniertes Wasserzeichen</translation>
        </message>
        <message>
            <source>Black &amp; white</source>
            <translation>Schwarzweiß</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>Basis</translation>
        </message>
        <message>
            <source>Print size</source>
            <translation>Druckformat</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Medientyp</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Quelle</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Ausgabeziel</translation>
        </message>
        <message>
            <source>Collate</source>
            <translation>Sortieren</translation>
        </message>
        <message>
            <source>Duplex</source>
            <translation>Duplex</translation>
        </message>
        <message>
            <source>Imaging</source>
            <translation>Bild</translation>
        </message>
        <message>
            <source>Trapping</source>
            <translation>Überfüllung</translation>
        </message>
        <message>
            <source>Gloss mode</source>
            <translation>Glanzmodus</translation>
        </message>
        <message>
            <source>CIE optimization</source>
            <translation>CIE-Optimierung</translation>
        </message>
        <message>
            <source>Halftone screen</source>
            <translation>Halbtonraster</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Auflösung</translation>
        </message>
        <message>
            <source>TonerLite</source>
            <translation>Tonersparmodus</translation>
        </message>
        <message>
            <source>HSL/Color Balance</source>
            <translation>HSL/Farbbalance</translation>
        </message>
        <message>
            <source>Color adjustment</source>
            <translation>Farbanpassung</translation>
        </message>
        <message>
            <source>Monochrome adjustment</source>
            <translation>Monochrom-Anpassung</translation>
        </message>
        <message>
            <source>Color mode</source>
            <translation>Farbmodus</translation>
        </message>
        <message>
            <source>Color reproduction</source>
            <translation>Farbwiedergabe</translation>
        </message>
        <message>
            <source>Color conversion</source>
            <translation>Farbkonvertierung</translation>
        </message>
        <message>
            <source>KIR</source>
            <translation>KIR-Glättung</translation>
        </message>
        <message>
            <source>Print grays with black toner</source>
            <translation>Grautöne mit schwarzem Toner drucken</translation>
        </message>
        <message>
            <source>Moire Prevention</source>
            <translation>Moiré-Vermeidung</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>Booklet</source>
            <translation>Broschüre</translation>
        </message>
        <message>
            <source>Finishing</source>
            <translation>Endverarbeitung</translation>
        </message>
        <message>
            <source>Separation</source>
            <translation>Trennung</translation>
        </message>
        <message>
            <source>Folding mode</source>
            <translation>Falzmodus</translation>
        </message>
        <message>
            <source>Folding side</source>
            <translation>Falzseite</translation>
        </message>
        <message>
            <source>Folding direction</source>
            <translation>Falzrichtung</translation>
        </message>
        <message>
            <source>Folding method</source>
            <translation>Falzmethode</translation>
        </message>
        <message>
            <source>Bi-Folding side</source>
            <translation>Seite des Mittelfalzes</translation>
        </message>
        <message>
            <source>Bi-Fold folding method</source>
            <translation>Methode des Mittelfalzes</translation>
        </message>
        <message>
            <source>Staple</source>
            <translation>Heften</translation>
        </message>
        <message>
            <source>Staple method</source>
            <translation>Heftmethode</translation>
        </message>
        <message>
            <source>Punch</source>
            <translation>Lochen</translation>
        </message>
        <message>
            <source>Job</source>
            <translation>Auftrag</translation>
        </message>
        <message>
            <source>Job settings</source>
            <translation>Auftragseinstellungen</translation>
        </message>
        <message>
            <source>Job accounting</source>
            <translation>Auftragsabrechnung</translation>
        </message>
        <message>
            <source>Job name</source>
            <translation>Auftragsname</translation>
        </message>
        <message>
            <source>Job e-mail notification</source>
            <translation>E-Mail-Benachrichtigung zum Auftrag</translation>
        </message>
        <message>
            <source>User login</source>
            <translation>Benutzeranmeldung</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>Wasserzeichen</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Publishing</source>
            <translation>Publizieren</translation>
        </message>
        <message>
            <source>Cover mode</source>
            <translation>Deckblattmodus</translation>
        </message>
        <message>
            <source>Page insert</source>
            <translation>Einlegeblätter</translation>
        </message>
        <message>
            <source>Transparency interleaving</source>
            <translation>Folien-Trennblätter</translation>
        </message>
    </context>
    <context>
        <name>ProfileEditDialog</name>
        <message>
            <source>Edit Profile</source>
            <translation>Profil bearbeiten</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Beschreibung:</translation>
        </message>
        <message>
            <source>The profile could not be changed.</source>
            <translation>Das Profil konnte nicht geändert werden.</translation>
        </message>
    </context>
    <context>
        <name>ProfileSaveDialog</name>
        <message>
            <source>Save Profile</source>
            <translation>Profil speichern</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>The profile could not be added. A maximum profile count of 25 has been reached.</source>
            <translation>Das Profil konnte nicht hinzugefügt werden. Die Höchstzahl von 25 Profilen ist erreicht.</translation>
        </message>
        <message>
            <source>This name is reserved</source>
            <translation>Dieser Name ist reserviert</translation>
        </message>
        <message>
            <source>You must enter a profile name</source>
            <translation>Sie müssen einen Profilnamen eingeben</translation>
        </message>
        <message>
            <source>The profile could not be saved.</source>
            <translation>Das Profil konnte nicht gespeichert werden.</translation>
        </message>
    </context>
    <context>
        <name>PublishingTab</name>
        <message>
            <source>Back</source>
            <translation>Hinten</translation>
        </message>
        <message>
            <source>Cover mode</source>
            <translation>Deckblattmodus</translation>
        </message>
        <message>
            <source>Cover mode:</source>
            <translation>Deckblattmodus:</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Vorne</translation>
        </message>
        <message>
            <source>Front and back</source>
            <translation>Vorne und hinten</translation>
        </message>
        <message>
            <source>Insert before pages:</source>
            <translation>Vor den Seiten:</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>Innen</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>Außen</translation>
        </message>
        <message>
            <source>Page insert</source>
            <translation>Einlegeblätter</translation>
        </message>
        <message>
            <source>Page insert:</source>
            <translation>Einlegeblätter:</translation>
        </message>
        <message>
            <source>Paper source for back cover:</source>
            <translation>Papierquelle für hinteres Deckblatt:</translation>
        </message>
        <message>
            <source>Paper source for backing:</source>
            <translation>Papierquelle für Trennblätter:</translation>
        </message>
        <message>
            <source>Paper source for front cover:</source>
            <translation>Papierquelle für vorderes Deckblatt:</translation>
        </message>
        <message>
            <source>Paper source for page:</source>
            <translation>Papierquelle für Einlegeblätter:</translation>
        </message>
        <message>
            <source>Please enter your specified pages.</source>
            <translation>Bitte geben Sie die gewünschten Seiten an.</translation>
        </message>
        <message>
            <source>Please type a page range.</source>
            <translation>Bitte geben Sie einen Seitenbereich ein.</translation>
        </message>
        <message>
            <source>Print onto back</source>
            <translation>Auf Rückseite drucken</translation>
        </message>
        <message>
            <source>Print onto backing</source>
            <translation>Auf Trennblatt drucken</translation>
        </message>
        <message>
            <source>Print onto front</source>
            <translation>Auf Vorderseite drucken</translation>
        </message>
        <message>
            <source>Print onto:</source>
            <translation>Drucken auf:</translation>
        </message>
        <message>
            <source>Publishing</source>
            <translation>Publizieren</translation>
        </message>
        <message>
            <source>Transparency interleaving</source>
            <translation>Folien-Trennblätter</translation>
        </message>
        <message>
            <source>Transparency interleaving:</source>
            <translation>Folien-Trennblätter:</translation>
        </message>
        <message>
            <source>You can only enter page numbers between 2 and 511</source>
            <translation>Sie können nur Seitenzahlen zwischen 2 und 511 eingeben</translation>
        </message>
        <message>
            <source>You can only enter page numbers between 3 and 511</source>
            <translation>Sie können nur Seitenzahlen zwischen 3 und 511 eingeben</translation>
        </message>
        <message>
            <source>You can only insert up to 50 pages.</source>
            <translation>Sie können höchstens 50 Seiten einfügen.</translation>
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
        <name>SecretFileNotice</name>
        <message>
            <source>The settings folder does not allow the print filter to read a file that holds a password or an access code, so that file is readable by you only. Printing with the print-management service, an access code or a login may fail because the print filter cannot read it.</source>
            <translation>Der Einstellungsordner erlaubt dem Druckfilter nicht, eine Datei mit einem Passwort oder einem Zugangscode zu lesen; diese Datei ist daher nur für Sie lesbar. Das Drucken mit dem Druckverwaltungsdienst, einem Zugangscode oder einer Anmeldung kann fehlschlagen, weil der Druckfilter sie nicht lesen kann.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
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
        <message>
            <source>About Solvane Optidesk</source>
            <translation>Über Solvane Optidesk</translation>
        </message>
        <message>
            <source>Settings changed</source>
            <translation>Einstellungen geändert</translation>
        </message>
        <message>
            <source>%1 does not go with: %2. These settings were changed; they are set back when you change %3 again, unless something else forbids them.</source>
            <translation>%1 verträgt sich nicht mit: %2. Diese Einstellungen wurden geändert; sie werden wiederhergestellt, wenn Sie %3 erneut ändern, sofern nichts anderes dagegen spricht.</translation>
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
        <message>
            <source>On</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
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
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Your answer could not be saved: %1 does not belong to you. Please ask your administrator to remove it.</source>
            <translation>Ihre Antwort konnte nicht gespeichert werden: %1 gehört nicht Ihnen. Bitten Sie Ihren Administrator, es zu entfernen.</translation>
        </message>
    </context>
    <context>
        <name>TestPageDrawing</name>
        <message>
            <source>Back of the sheet, top edge</source>
            <translation>Rückseite des Blatts, obere Kante</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Front of the sheet, top edge</source>
            <translation>Vorderseite des Blatts, obere Kante</translation>
        </message>
        <message>
            <source>Grey</source>
            <translation>Grau</translation>
        </message>
        <message>
            <source>Printed: %1</source>
            <translation>Gedruckt am: %1</translation>
        </message>
        <message>
            <source>Printer model: %1</source>
            <translation>Druckermodell: %1</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Drucker: %1</translation>
        </message>
        <message>
            <source>Settings sent with this page:</source>
            <translation>Mit dieser Seite gesendete Einstellungen:</translation>
        </message>
        <message>
            <source>Test page</source>
            <translation>Testseite</translation>
        </message>
        <message>
            <source>Test page, back of the sheet</source>
            <translation>Testseite, Rückseite des Blatts</translation>
        </message>
    </context>
    <context>
        <name>TestPagePanel</name>
        <message>
            <source>Print Test Page</source>
            <translation>Testseite drucken</translation>
        </message>
        <message>
            <source>Select a printer first.</source>
            <translation>Wählen Sie zuerst einen Drucker aus.</translation>
        </message>
        <message>
            <source>Some settings are in conflict; resolve them first.</source>
            <translation>Einige Einstellungen widersprechen sich; beheben Sie das zuerst.</translation>
        </message>
        <message>
            <source>A test page is being sent.</source>
            <translation>Eine Testseite wird gerade gesendet.</translation>
        </message>
        <message>
            <source>Test page</source>
            <translation>Testseite</translation>
        </message>
        <message>
            <source>The printer is paused: the job waits until it is resumed.</source>
            <translation>Der Drucker ist angehalten: Der Auftrag wartet, bis er fortgesetzt wird.</translation>
        </message>
        <message>
            <source>Waiting to print.</source>
            <translation>Wartet auf den Druck.</translation>
        </message>
        <message>
            <source>Held: the job waits to be released.</source>
            <translation>Zurückgehalten: Der Auftrag wartet auf die Freigabe.</translation>
        </message>
        <message>
            <source>Printing.</source>
            <translation>Wird gedruckt.</translation>
        </message>
        <message>
            <source>Stopped.</source>
            <translation>Angehalten.</translation>
        </message>
        <message>
            <source>Stopped: %1</source>
            <translation>Angehalten: %1</translation>
        </message>
        <message>
            <source>Cancelled.</source>
            <translation>Storniert.</translation>
        </message>
        <message>
            <source>Aborted by the print system.</source>
            <translation>Vom Drucksystem abgebrochen.</translation>
        </message>
        <message>
            <source>Completed.</source>
            <translation>Abgeschlossen.</translation>
        </message>
        <message>
            <source>Finished: the print system no longer lists the job.</source>
            <translation>Beendet: Das Drucksystem führt den Auftrag nicht mehr.</translation>
        </message>
        <message>
            <source>Sending the test page to %1...</source>
            <translation>Die Testseite wird an %1 gesendet...</translation>
        </message>
        <message>
            <source>Test page sent (job %1).</source>
            <translation>Testseite gesendet (Auftrag %1).</translation>
        </message>
        <message>
            <source>The printer %1 does not accept jobs now; the test page was not sent.</source>
            <translation>Der Drucker %1 nimmt zurzeit keine Aufträge an; die Testseite wurde nicht gesendet.</translation>
        </message>
        <message>
            <source>The printer %1 no longer exists; the test page was not sent.</source>
            <translation>Der Drucker %1 existiert nicht mehr; die Testseite wurde nicht gesendet.</translation>
        </message>
        <message>
            <source>The print system did not answer in time; the test page was not sent.</source>
            <translation>Das Drucksystem hat nicht rechtzeitig geantwortet; die Testseite wurde nicht gesendet.</translation>
        </message>
        <message>
            <source>The test page could not be sent.</source>
            <translation>Die Testseite konnte nicht gesendet werden.</translation>
        </message>
        <message>
            <source>The test page could not be sent: %1</source>
            <translation>Die Testseite konnte nicht gesendet werden: %1</translation>
        </message>
    </context>
    <context>
        <name>WatermarkTab</name>
        <message>
            <source>Watermark</source>
            <translation>Wasserzeichen</translation>
        </message>
        <message>
            <source>Watermark/Stamp</source>
            <translation>Wasserzeichen/Stempel</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Schriftart</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Winkel</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stil</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Füllung</translation>
        </message>
        <message>
            <source>Custom watermark:</source>
            <translation>Eigenes Wasserzeichen:</translation>
        </message>
        <message>
            <source>A name starts with a visible character and holds no tab or other control character, no &quot;#&quot; after its first character and at most 32 characters.</source>
            <translation>Ein Name beginnt mit einem sichtbaren Zeichen und enthält keinen Tabulator und kein anderes Steuerzeichen, nach dem ersten Zeichen kein „#“ und höchstens 32 Zeichen.</translation>
        </message>
        <message>
            <source>Repeat watermark</source>
            <translation>Wasserzeichen wiederholen</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Neu</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Super watermark</source>
            <translation>Super-Wasserzeichen</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keines</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Schwarz</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
    </context>
    <context>
        <name>adjustmentDialog</name>
        <message>
            <source>Adjustment Settings</source>
            <translation>Anpassungseinstellungen</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Blau</translation>
        </message>
        <message>
            <source>Color balance</source>
            <translation>Farbbalance</translation>
        </message>
        <message>
            <source>Color levels</source>
            <translation>Farbstufen</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Kontrast</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Grün</translation>
        </message>
        <message>
            <source>HSL(hue, saturation and lightness)</source>
            <translation>HSL (Farbton, Sättigung und Helligkeit)</translation>
        </message>
        <message>
            <source>Hue Adjustment</source>
            <translation>Farbtonanpassung</translation>
        </message>
        <message>
            <source>Lightness</source>
            <translation>Helligkeit</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>Magenta</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Alle Farbtöne</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Ändern</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rot</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Sättigung</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Gelb</translation>
        </message>
    </context>
    <context>
        <name>kcurl</name>
        <message>
            <source>The server&apos;s certificate has changed since it was trusted.</source>
            <translation>Das Zertifikat des Servers hat sich geändert, seit ihm vertraut wurde.</translation>
        </message>
        <message>
            <source>The server&apos;s certificate is not trusted.</source>
            <translation>Dem Zertifikat des Servers wird nicht vertraut.</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
        </message>
        <message>
            <source>The server&apos;s reply is too large.</source>
            <translation>Die Antwort des Servers ist zu groß.</translation>
        </message>
        <message>
            <source>The server&apos;s certificate cannot be trusted.</source>
            <translation>Dem Zertifikat des Servers kann nicht vertraut werden.</translation>
        </message>
    </context>
    <context>
        <name>monoDialog</name>
        <message>
            <source>Adjustment Settings</source>
            <translation>Anpassungseinstellungen</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Helligkeit</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Kontrast</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
    </context>
</TS>
