<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
    <context>
        <name>AboutDialog</name>
        <message>
            <source>About</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Data collection</source>
            <translation>Collecte de données</translation>
        </message>
        <message>
            <source>Legal notices</source>
            <translation>Mentions légales</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Version</translation>
        </message>
        <message>
            <source>Copyright © Solvane. All rights reserved.</source>
            <translation>Copyright © Solvane. Tous droits réservés.</translation>
        </message>
        <message>
            <source>Solvane and Optidesk are trademarks of Solvane.</source>
            <translation>Solvane et Optidesk sont des marques de Solvane.</translation>
        </message>
    </context>
    <context>
        <name>BookletTab</name>
        <message>
            <source>Booklet</source>
            <translation>Livret</translation>
        </message>
        <message>
            <source>Booklet fold</source>
            <translation>Pliage du livret</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Mise en page</translation>
        </message>
        <message>
            <source>Left edge binding</source>
            <translation>Reliure à gauche</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>Right edge binding</source>
            <translation>Reliure à droite</translation>
        </message>
    </context>
    <context>
        <name>FinishingTab</name>
        <message>
            <source>Bi-Fold</source>
            <translation>Pliage en deux</translation>
        </message>
        <message>
            <source>Direction of fold</source>
            <translation>Sens du pliage</translation>
        </message>
        <message>
            <source>Engineering Fold</source>
            <translation>Pliage de plans</translation>
        </message>
        <message>
            <source>Finishing</source>
            <translation>Finition</translation>
        </message>
        <message>
            <source>Number of sheets</source>
            <translation>Nombre de feuilles</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>Offset jobs</source>
            <translation>Décaler les travaux</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Print side</source>
            <translation>Face d'impression</translation>
        </message>
        <message>
            <source>Punch</source>
            <translation>Perforation</translation>
        </message>
        <message>
            <source>Punch Method:</source>
            <translation>Méthode de perforation:</translation>
        </message>
        <message>
            <source>Rotate copies</source>
            <translation>Rotation des copies</translation>
        </message>
        <message>
            <source>Separation</source>
            <translation>Séparation</translation>
        </message>
        <message>
            <source>Staple location:</source>
            <translation>Position des agrafes:</translation>
        </message>
        <message>
            <source>Staple method</source>
            <translation>Méthode d'agrafage</translation>
        </message>
        <message>
            <source>Staple:</source>
            <translation>Agrafage:</translation>
        </message>
        <message>
            <source>Tri-Fold</source>
            <translation>Pliage en trois</translation>
        </message>
        <message>
            <source>Z-Fold</source>
            <translation>Pliage en Z</translation>
        </message>
    </context>
    <context>
        <name>GeneralTab</name>
        <message>
            <source>Basic</source>
            <translation>De base</translation>
        </message>
        <message>
            <source>Black &amp; white</source>
            <translation>Noir et blanc</translation>
        </message>
        <message>
            <source>Collate</source>
            <translation>Assembler</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destination</translation>
        </message>
        <message>
            <source>Duplex</source>
            <translation>Recto verso</translation>
        </message>
        <message>
            <source>Full color</source>
            <translation>Quadrichromie</translation>
        </message>
        <message>
            <source>Long edge</source>
            <translation>Bord long</translation>
        </message>
        <message>
            <source>Media size</source>
            <translation>Format du papier</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Type de support</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Print size</source>
            <translation>Format d'impression</translation>
        </message>
        <message>
            <source>Short edge</source>
            <translation>Bord court</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Source</translation>
        </message>
    </context>
    <context>
        <name>LicenseDialog</name>
        <message>
            <source>Legal Notices</source>
            <translation>Mentions légales</translation>
        </message>
    </context>
    <context>
        <name>PasswordPrompt</name>
        <message>
            <source>Could not authorize.</source>
            <translation>Autorisation impossible.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>Password Prompt</source>
            <translation>Demande de mot de passe</translation>
        </message>
        <message>
            <source>Please enter the root password.</source>
            <translation>Veuillez saisir le mot de passe root.</translation>
        </message>
    </context>
    <context>
        <name>PrinterTab</name>
        <message>
            <source>Printer</source>
            <translation>Imprimante</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Imprimantes</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destination</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>État</translation>
        </message>
        <message>
            <source>Installed options</source>
            <translation>Options installées</translation>
        </message>
        <message>
            <source>Root access is required to make changes to installable options</source>
            <translation>L'accès root est nécessaire pour modifier les options installables</translation>
        </message>
    </context>
    <context>
        <name>QDialogButtonBox</name>
        <message>
            <source>Apply</source>
            <translation>Appliquer</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Annuler</translation>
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
            <translation>&amp;Annuler</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Error: Printer does not exist or lpstat failed.</source>
            <translation>Erreur : l'imprimante n'existe pas ou lpstat a échoué.</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>Inactive</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>En pause</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Impression</translation>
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
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Appliquer</translation>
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
            <translation>Veuillez ne pas exécuter %1 en tant que root.</translation>
        </message>
        <message>
            <source>Solvane Optidesk</source>
            <translation>Solvane Optidesk</translation>
        </message>
        <message>
            <source>Save As...</source>
            <translation>Enregistrer sous...</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>Profils</translation>
        </message>
        <message>
            <source>Select a printer.</source>
            <translation>Sélectionnez une imprimante.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>Error: Printer does not exist or lpoptions failed.</source>
            <translation>Erreur : l'imprimante n'existe pas ou lpoptions a échoué.</translation>
        </message>
        <message>
            <source>Error: The settings could not be saved.</source>
            <translation>Erreur : les paramètres n'ont pas pu être enregistrés.</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Succès</translation>
        </message>
        <message>
            <source>Settings applied.</source>
            <translation>Paramètres appliqués.</translation>
        </message>
        <message>
            <source>It looks like your installed printers have changed.
Reloading list now.</source>
            <translation>Il semble que vos imprimantes installées ont changé.
Rechargement de la liste.</translation>
        </message>
    </context>
    <context>
        <name>Tab</name>
        <message>
            <source> and %1: %2</source>
            <translation> et %1 : %2</translation>
        </message>
        <message>
            <source>ERROR</source>
            <translation>ERREUR</translation>
        </message>
        <message>
            <source>ERROR: tabName not init'd!</source>
            <translation>ERREUR : nom d'onglet non initialisé !</translation>
        </message>
        <message>
            <source>Not available with %1: %2</source>
            <translation>Non disponible avec %1 : %2</translation>
        </message>
        <message>
            <source>The printer has no such setting.</source>
            <translation>L'imprimante ne dispose pas de ce paramètre.</translation>
        </message>
    </context>
    <context>
        <name>TelemetryDialog</name>
        <message>
            <source>Data Collection</source>
            <translation>Collecte de données</translation>
        </message>
        <message>
            <source>We ask you to help improve our application and/or products by providing usage information.</source>
            <translation>Nous vous invitons à nous aider à améliorer notre application et/ou nos produits en fournissant des informations d'utilisation.</translation>
        </message>
        <message>
            <source>The application DOES NOT collect any personal data.</source>
            <translation>L'application NE COLLECTE AUCUNE donnée personnelle.</translation>
        </message>
        <message>
            <source>Regarding data collection, please read the PRIVACY POLICY as follows.</source>
            <translation>Concernant la collecte de données, veuillez lire la POLITIQUE DE CONFIDENTIALITÉ ci-dessous.</translation>
        </message>
        <message>
            <source>Yes, I want to help improve your products</source>
            <translation>Oui, je souhaite aider à améliorer vos produits</translation>
        </message>
        <message>
            <source>No, I do not wish to take part in this feature</source>
            <translation>Non, je ne souhaite pas participer à cette fonction</translation>
        </message>
    </context>
</TS>
