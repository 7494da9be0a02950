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
        <name>CaptionMark</name>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <translation>Erreur : %1</translation>
        </message>
        <message>
            <source>%1 (error)</source>
            <translation>%1 (erreur)</translation>
        </message>
    </context>
    <context>
        <name>ComboBoxEx</name>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Activé</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Unknown queue: %1</source>
            <translation>File d&apos;attente inconnue : %1</translation>
        </message>
        <message>
            <source>The printer description of %1 cannot be read.</source>
            <translation>La description d&apos;imprimante de %1 ne peut pas être lue.</translation>
        </message>
        <message>
            <source>The print system cannot be reached.</source>
            <translation>Le système d&apos;impression est injoignable.</translation>
        </message>
        <message>
            <source>No printer queues of the maker.</source>
            <translation>Aucune file d&apos;attente d&apos;imprimante du fabricant.</translation>
        </message>
        <message>
            <source>set</source>
            <translation>défini</translation>
        </message>
        <message>
            <source>not set</source>
            <translation>non défini</translation>
        </message>
        <message>
            <source>Queue %1 (%2)</source>
            <translation>File d&apos;attente %1 (%2)</translation>
        </message>
        <message>
            <source>Current: %1</source>
            <translation>Actuel : %1</translation>
        </message>
        <message>
            <source>none</source>
            <translation>aucun</translation>
        </message>
        <message>
            <source>Printer default: %1</source>
            <translation>Valeur par défaut de l&apos;imprimante : %1</translation>
        </message>
        <message>
            <source>Choices: %1</source>
            <translation>Choix : %1</translation>
        </message>
        <message>
            <source>Other settings:</source>
            <translation>Autres paramètres :</translation>
        </message>
        <message>
            <source>Unknown option for %1: %2</source>
            <translation>Option inconnue pour %1 : %2</translation>
        </message>
        <message>
            <source>%1 is an installed option of the printer; change it in the window.</source>
            <translation>%1 est une option installée de l&apos;imprimante ; modifiez-la dans la fenêtre.</translation>
        </message>
        <message>
            <source>Unknown choice for %1: %2 (choices: %3)</source>
            <translation>Choix inconnu pour %1 : %2 (choix : %3)</translation>
        </message>
        <message>
            <source>%1=%2 is not possible: %3</source>
            <translation>%1=%2 n&apos;est pas possible : %3</translation>
        </message>
        <message>
            <source>Nothing was changed.</source>
            <translation>Rien n&apos;a été modifié.</translation>
        </message>
        <message>
            <source>Not a possible profile name: %1</source>
            <translation>Nom de profil impossible : %1</translation>
        </message>
        <message>
            <source>Unknown profile: %1</source>
            <translation>Profil inconnu : %1</translation>
        </message>
        <message>
            <source>The file cannot be read: %1</source>
            <translation>Le fichier ne peut pas être lu : %1</translation>
        </message>
        <message>
            <source>The file is too large: %1 (at most %2 bytes)</source>
            <translation>Le fichier est trop volumineux : %1 (au plus %2 octets)</translation>
        </message>
        <message>
            <source>Not a profile file: %1</source>
            <translation>Ce n&apos;est pas un fichier de profil : %1</translation>
        </message>
        <message>
            <source>%1 exists already; add --replace to replace it.</source>
            <translation>%1 existe déjà ; ajoutez --replace pour le remplacer.</translation>
        </message>
        <message>
            <source>%1 is taken by something that is not a profile.</source>
            <translation>%1 est occupé par autre chose qu&apos;un profil.</translation>
        </message>
        <message>
            <source>There are %1 profiles already, the most there can be.</source>
            <translation>Il y a déjà %1 profils, le maximum possible.</translation>
        </message>
        <message>
            <source>The file could not be written: %1</source>
            <translation>Le fichier n&apos;a pas pu être écrit : %1</translation>
        </message>
        <message>
            <source>The profile %1 was saved for %2, but %3 is a %4; add --force to apply it anyway.</source>
            <translation>Le profil %1 a été enregistré pour %2, mais %3 est une %4 ; ajoutez --force pour l&apos;appliquer quand même.</translation>
        </message>
        <message>
            <source>an unknown model</source>
            <translation>un modèle inconnu</translation>
        </message>
        <message>
            <source>Profile %1 applied to %2.</source>
            <translation>Profil %1 appliqué à %2.</translation>
        </message>
        <message>
            <source>Profile %1 written to %2.</source>
            <translation>Profil %1 écrit dans %2.</translation>
        </message>
        <message>
            <source>A profile named %1 exists already; add --replace to replace it.</source>
            <translation>Un profil nommé %1 existe déjà ; ajoutez --replace pour le remplacer.</translation>
        </message>
        <message>
            <source>Profile %1 imported.</source>
            <translation>Profil %1 importé.</translation>
        </message>
        <message>
            <source>Run &quot;%1 --help&quot; for the usage.</source>
            <translation>Lancez « %1 --help » pour l&apos;utilisation.</translation>
        </message>
        <message>
            <source>Opens the window.</source>
            <translation>Ouvre la fenêtre.</translation>
        </message>
        <message>
            <source>Lists the maker&apos;s printer queues: name, state and device URI.</source>
            <translation>Liste les files d&apos;attente d&apos;imprimante du fabricant : nom, état et URI du périphérique.</translation>
        </message>
        <message>
            <source>Shows every option of the queue: the current choice, the printer default, the choices, and why a choice is not available now.</source>
            <translation>Affiche chaque option de la file d&apos;attente : le choix actuel, la valeur par défaut de l&apos;imprimante, les choix, et pourquoi un choix n&apos;est pas disponible maintenant.</translation>
        </message>
        <message>
            <source>Changes the queue&apos;s settings as Apply does in the window; refuses unknown options and choices and combinations the printer forbids, and then changes nothing.</source>
            <translation>Modifie les paramètres de la file d&apos;attente comme le fait Appliquer dans la fenêtre ; refuse les options et choix inconnus et les combinaisons que l&apos;imprimante interdit, et ne modifie alors rien.</translation>
        </message>
        <message>
            <source>Applies a saved profile to the queue; a profile of another printer model only with --force.</source>
            <translation>Applique un profil enregistré à la file d&apos;attente ; un profil d&apos;un autre modèle d&apos;imprimante seulement avec --force.</translation>
        </message>
        <message>
            <source>Copies a profile into a file; an existing file only with --replace.</source>
            <translation>Copie un profil dans un fichier ; un fichier existant seulement avec --replace.</translation>
        </message>
        <message>
            <source>Adds the profile of a file, named after the file; an existing profile only with --replace.</source>
            <translation>Ajoute le profil d&apos;un fichier, nommé d&apos;après le fichier ; un profil existant seulement avec --replace.</translation>
        </message>
        <message>
            <source>Records the answer to the usage data question.</source>
            <translation>Enregistre la réponse à la question sur les données d&apos;utilisation.</translation>
        </message>
        <message>
            <source>Shows this help.</source>
            <translation>Affiche cette aide.</translation>
        </message>
        <message>
            <source>Usage:</source>
            <translation>Utilisation :</translation>
        </message>
        <message>
            <source>--json prints listings and results as JSON.</source>
            <translation>--json affiche les listes et les résultats en JSON.</translation>
        </message>
        <message>
            <source>Exit status: 0 done, 1 refused (the reason on standard error), 2 wrong usage.</source>
            <translation>Code de sortie : 0 fait, 1 refusé (la raison sur la sortie d&apos;erreur), 2 mauvaise utilisation.</translation>
        </message>
        <message>
            <source>%1 is given twice.</source>
            <translation>%1 est donné deux fois.</translation>
        </message>
        <message>
            <source>%1 needs a value.</source>
            <translation>%1 nécessite une valeur.</translation>
        </message>
        <message>
            <source>Only one command at a time: %1 and %2.</source>
            <translation>Une seule commande à la fois : %1 et %2.</translation>
        </message>
        <message>
            <source>Unknown argument: %1</source>
            <translation>Argument inconnu : %1</translation>
        </message>
        <message>
            <source>No command given.</source>
            <translation>Aucune commande indiquée.</translation>
        </message>
        <message>
            <source>%1 does not go with %2.</source>
            <translation>%1 ne va pas avec %2.</translation>
        </message>
        <message>
            <source>Wrong number of arguments: %1</source>
            <translation>Nombre d&apos;arguments incorrect : %1</translation>
        </message>
        <message>
            <source>%1 needs %2.</source>
            <translation>%1 nécessite %2.</translation>
        </message>
        <message>
            <source>An argument is empty.</source>
            <translation>Un argument est vide.</translation>
        </message>
        <message>
            <source>Not a KEY=VALUE pair: %1</source>
            <translation>Pas une paire KEY=VALUE : %1</translation>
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
        <name>GWLTab</name>
        <message>
            <source>Cancel printing</source>
            <translation>Annuler l&apos;impression</translation>
        </message>
        <message>
            <source>Continue printing</source>
            <translation>Poursuivre l&apos;impression</translation>
        </message>
        <message>
            <source>Credentials and policies will be checked again during printing.</source>
            <translation>Les identifiants et les règles seront de nouveau vérifiés lors de l&apos;impression.</translation>
        </message>
        <message>
            <source>Login failed. The user name or password you entered is incorrect.</source>
            <translation>Échec de la connexion. Le nom d&apos;utilisateur ou le mot de passe saisi est incorrect.</translation>
        </message>
        <message>
            <source>Login user name</source>
            <translation>Nom d&apos;utilisateur de connexion</translation>
        </message>
        <message>
            <source>No notifications for policy conflicts</source>
            <translation>Aucune notification en cas de conflit avec les règles</translation>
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
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>SHA-256 fingerprint:</source>
            <translation>Empreinte SHA-256 :</translation>
        </message>
        <message>
            <source>Server</source>
            <translation>Serveur</translation>
        </message>
        <message>
            <source>Server and user credentials have been authenticated and policies have been applied.</source>
            <translation>Le serveur et les identifiants de l&apos;utilisateur ont été authentifiés et les règles ont été appliquées.</translation>
        </message>
        <message>
            <source>Server, Port, and Login user information must be filled out.</source>
            <translation>Le serveur, le port et l&apos;utilisateur de connexion doivent être renseignés.</translation>
        </message>
        <message>
            <source>The certificate of %1 has changed since you trusted it.</source>
            <translation>Le certificat de %1 a changé depuis que vous l&apos;avez approuvé.</translation>
        </message>
        <message>
            <source>The system does not trust the certificate of %1.</source>
            <translation>Le système n&apos;approuve pas le certificat de %1.</translation>
        </message>
        <message>
            <source>Trust this certificate for this server and port? Compare the fingerprint with the one your administrator gave you.</source>
            <translation>Faire confiance à ce certificat pour ce serveur et ce port ? Comparez l&apos;empreinte avec celle que votre administrateur vous a communiquée.</translation>
        </message>
        <message>
            <source>Unable to connect to the server.</source>
            <translation>Impossible de se connecter au serveur.</translation>
        </message>
        <message>
            <source>Verify</source>
            <translation>Vérifier</translation>
        </message>
        <message>
            <source>You do not have permission to print.</source>
            <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;imprimer.</translation>
        </message>
        <message>
            <source>You must click Verify after making changes.</source>
            <translation>Vous devez cliquer sur Vérifier après avoir effectué des modifications.</translation>
        </message>
        <message>
            <source>The certificate of %1 cannot be trusted.</source>
            <translation>Le certificat de %1 ne peut pas être approuvé.</translation>
        </message>
        <message>
            <source>The certificate has expired.</source>
            <translation>Le certificat a expiré.</translation>
        </message>
        <message>
            <source>The certificate is not valid yet.</source>
            <translation>Le certificat n&apos;est pas encore valide.</translation>
        </message>
        <message>
            <source>The certificate was issued for another host name.</source>
            <translation>Le certificat a été émis pour un autre nom d&apos;hôte.</translation>
        </message>
        <message>
            <source>The certificate is self-signed.</source>
            <translation>Le certificat est auto-signé.</translation>
        </message>
        <message>
            <source>The certificate was issued by an authority the system does not know.</source>
            <translation>Le certificat a été émis par une autorité que le système ne connaît pas.</translation>
        </message>
        <message>
            <source>The certificate is not valid.</source>
            <translation>Le certificat n&apos;est pas valide.</translation>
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
        <name>ImagingTab</name>
        <message>
            <source>600 dpi</source>
            <translation>600 ppp</translation>
        </message>
        <message>
            <source>Adjustment</source>
            <translation>Réglage</translation>
        </message>
        <message>
            <source>Black &amp; white</source>
            <translation>Noir et blanc</translation>
        </message>
        <message>
            <source>CIE optimization</source>
            <translation>Optimisation CIE</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Color conversion</source>
            <translation>Conversion des couleurs</translation>
        </message>
        <message>
            <source>Color reproduction</source>
            <translation>Reproduction des couleurs</translation>
        </message>
        <message>
            <source>Full color</source>
            <translation>Quadrichromie</translation>
        </message>
        <message>
            <source>Gloss mode</source>
            <translation>Mode brillant</translation>
        </message>
        <message>
            <source>Halftone screen</source>
            <translation>Trame de demi-teinte</translation>
        </message>
        <message>
            <source>Imaging</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>KIR</source>
            <translation>Lissage KIR</translation>
        </message>
        <message>
            <source>Moire Prevention</source>
            <translation>Prévention du moiré</translation>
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
            <source>Print grays with black toner</source>
            <translation>Imprimer les gris en noir</translation>
        </message>
        <message>
            <source>Print quality</source>
            <translation>Qualité d'impression</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Résolution</translation>
        </message>
        <message>
            <source>Settings...</source>
            <translation>Paramètres...</translation>
        </message>
        <message>
            <source>This printer&apos;s driver does not take adjustments.</source>
            <translation>Le pilote de cette imprimante ne prend pas en charge les réglages.</translation>
        </message>
        <message>
            <source>TonerLite</source>
            <translation>Économie de toner</translation>
        </message>
        <message>
            <source>Trapping</source>
            <translation>Recouvrement</translation>
        </message>
        <message>
            <source>Saving level</source>
            <translation>Niveau d'économie</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Job</source>
            <translation>Travail</translation>
        </message>
        <message>
            <source>Job settings</source>
            <translation>Paramètres du travail</translation>
        </message>
        <message>
            <source>Job storage:</source>
            <translation>Stockage des travaux :</translation>
        </message>
        <message>
            <source>Access code</source>
            <translation>Code d'accès</translation>
        </message>
        <message>
            <source>Box number</source>
            <translation>Numéro de boîte</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Job accounting</source>
            <translation>Comptabilité des travaux</translation>
        </message>
        <message>
            <source>Account ID List</source>
            <translation>Liste des ID de compte</translation>
        </message>
        <message>
            <source>User Login</source>
            <translation>Connexion utilisateur</translation>
        </message>
        <message>
            <source>User login</source>
            <translation>Connexion utilisateur</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nom :</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Mot de passe :</translation>
        </message>
        <message>
            <source>Job name</source>
            <translation>Nom du travail</translation>
        </message>
        <message>
            <source>Overwrite job name:</source>
            <translation>Remplacer le nom\ndu travail :</translation>
        </message>
        <message>
            <source>Job e-mail notification</source>
            <translation>Notification des travaux\npar e-mail</translation>
        </message>
        <message>
            <source>Application defined</source>
            <translation>Défini par l'application</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>Use job name + date and time</source>
            <translation>Nom + date et heure</translation>
        </message>
        <message>
            <source>Replace existing file</source>
            <translation>Remplacer le fichier</translation>
        </message>
        <message>
            <source>Use specific account ID</source>
            <translation>Saisir un ID de compte</translation>
        </message>
        <message>
            <source>Select account ID</source>
            <translation>Choisir un ID de compte</translation>
        </message>
        <message>
            <source>Account ID</source>
            <translation>ID de compte</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nouveau</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Account ID:</source>
            <translation>ID de compte :</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Description :</translation>
        </message>
        <message>
            <source>Private print</source>
            <translation>Impression privée</translation>
        </message>
        <message>
            <source>Custom box</source>
            <translation>Boîte personnalisée</translation>
        </message>
        <message>
            <source>Proof and hold</source>
            <translation>Épreuve et attente</translation>
        </message>
        <message>
            <source>Job storage</source>
            <translation>Stockage des travaux</translation>
        </message>
        <message>
            <source>Access code must be 4 numbers in length.</source>
            <translation>Le code d'accès doit comporter 4 chiffres.</translation>
        </message>
        <message>
            <source>Enter a custom box number between 1 and 1000.</source>
            <translation>Saisissez un numéro de boîte entre 1 et 1000.</translation>
        </message>
        <message>
            <source>Enter the e-mail address in a valid format.</source>
            <translation>Saisissez l'adresse e-mail dans un format valide.</translation>
        </message>
        <message>
            <source>For example: </source>
            <translation>Par exemple : </translation>
        </message>
        <message>
            <source>Value cannot contain the double quote (&quot;) character.</source>
            <translation>La valeur ne peut pas contenir de guillemet double (&quot;).</translation>
        </message>
        <message>
            <source>Enter a valid e-mail address.</source>
            <translation>Saisissez une adresse e-mail valide.</translation>
        </message>
        <message>
            <source>E-mail address cannot contain any spaces.</source>
            <translation>L'adresse e-mail ne peut pas contenir d'espaces.</translation>
        </message>
        <message>
            <source>E-mail address should use only ASCII characters.</source>
            <translation>L'adresse e-mail ne doit contenir que des caractères ASCII.</translation>
        </message>
        <message>
            <source>The custom job name field requires a name within a 128 character limit.</source>
            <translation>Le champ du nom de travail personnalisé exige un nom de 128 caractères au maximum.</translation>
        </message>
        <message>
            <source>Account ID must be 1 to 8 numbers in length</source>
            <translation>L'ID de compte doit comporter de 1 à 8 chiffres</translation>
        </message>
        <message>
            <source>You must add an account ID to the list.</source>
            <translation>Vous devez ajouter un ID de compte à la liste.</translation>
        </message>
        <message>
            <source>User name must be at least one character long.</source>
            <translation>Le nom d'utilisateur doit comporter au moins un caractère.</translation>
        </message>
        <message>
            <source>Job name:</source>
            <translation>Nom du travail :</translation>
        </message>
        <message>
            <source>Access code:</source>
            <translation>Code d'accès :</translation>
        </message>
        <message>
            <source>New Account ID</source>
            <translation>Nouvel ID de compte</translation>
        </message>
        <message>
            <source>Edit Account ID</source>
            <translation>Modifier l'ID de compte</translation>
        </message>
        <message>
            <source>Account ID Error</source>
            <translation>Erreur d'ID de compte</translation>
        </message>
        <message>
            <source>This Account ID already exists.</source>
            <translation>Cet ID de compte existe déjà.</translation>
        </message>
        <message>
            <source>Custom job name:</source>
            <translation>Nom personnalisé :</translation>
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
        <name>ProfileDialog</name>
        <message>
            <source>Printer model</source>
            <translation>Modèle d'imprimante</translation>
        </message>
        <message>
            <source>%1 (not installed)</source>
            <translation>%1 (non installé)</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Inconnu</translation>
        </message>
        <message>
            <source>Delete Profile</source>
            <translation>Supprimer le profil</translation>
        </message>
        <message>
            <source>The profile could not be deleted.</source>
            <translation>Le profil n'a pas pu être supprimé.</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>Profils</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Élément</translation>
        </message>
        <message>
            <source>Detail</source>
            <translation>Détail</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Edit...</source>
            <translation>Modifier...</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Appliquer</translation>
        </message>
        <message>
            <source>Save Profiles</source>
            <translation>Enregistrer les profils</translation>
        </message>
        <message>
            <source>Select profile:</source>
            <translation>Sélectionnez un profil :</translation>
        </message>
        <message>
            <source>Factory Default</source>
            <translation>Paramètres du fabricant</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>Private print</source>
            <translation>Impression privée</translation>
        </message>
        <message>
            <source>Custom box</source>
            <translation>Boîte personnalisée</translation>
        </message>
        <message>
            <source>Custom watermark</source>
            <translation>Filigrane personnalisé</translation>
        </message>
        <message>
            <source>Black &amp; white</source>
            <translation>Noir et blanc</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>De base</translation>
        </message>
        <message>
            <source>Print size</source>
            <translation>Format d'impression</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Type de support</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Source</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destination</translation>
        </message>
        <message>
            <source>Collate</source>
            <translation>Assembler</translation>
        </message>
        <message>
            <source>Duplex</source>
            <translation>Recto verso</translation>
        </message>
        <message>
            <source>Imaging</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Trapping</source>
            <translation>Recouvrement</translation>
        </message>
        <message>
            <source>Gloss mode</source>
            <translation>Mode brillant</translation>
        </message>
        <message>
            <source>CIE optimization</source>
            <translation>Optimisation CIE</translation>
        </message>
        <message>
            <source>Halftone screen</source>
            <translation>Trame de demi-teinte</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Résolution</translation>
        </message>
        <message>
            <source>TonerLite</source>
            <translation>Économie de toner</translation>
        </message>
        <message>
            <source>HSL/Color Balance</source>
            <translation>TSL/Équilibre des couleurs</translation>
        </message>
        <message>
            <source>Color adjustment</source>
            <translation>Réglage des couleurs</translation>
        </message>
        <message>
            <source>Monochrome adjustment</source>
            <translation>Réglage monochrome</translation>
        </message>
        <message>
            <source>Color mode</source>
            <translation>Mode couleur</translation>
        </message>
        <message>
            <source>Color reproduction</source>
            <translation>Reproduction des couleurs</translation>
        </message>
        <message>
            <source>Color conversion</source>
            <translation>Conversion des couleurs</translation>
        </message>
        <message>
            <source>KIR</source>
            <translation>Lissage KIR</translation>
        </message>
        <message>
            <source>Print grays with black toner</source>
            <translation>Imprimer les gris avec le toner noir</translation>
        </message>
        <message>
            <source>Moire Prevention</source>
            <translation>Prévention du moiré</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Mise en page</translation>
        </message>
        <message>
            <source>Booklet</source>
            <translation>Livret</translation>
        </message>
        <message>
            <source>Finishing</source>
            <translation>Finition</translation>
        </message>
        <message>
            <source>Separation</source>
            <translation>Séparation</translation>
        </message>
        <message>
            <source>Folding mode</source>
            <translation>Mode de pliage</translation>
        </message>
        <message>
            <source>Folding side</source>
            <translation>Côté de pliage</translation>
        </message>
        <message>
            <source>Folding direction</source>
            <translation>Sens de pliage</translation>
        </message>
        <message>
            <source>Folding method</source>
            <translation>Méthode de pliage</translation>
        </message>
        <message>
            <source>Bi-Folding side</source>
            <translation>Côté du pliage en deux</translation>
        </message>
        <message>
            <source>Bi-Fold folding method</source>
            <translation>Méthode du pliage en deux</translation>
        </message>
        <message>
            <source>Staple</source>
            <translation>Agrafage</translation>
        </message>
        <message>
            <source>Staple method</source>
            <translation>Méthode d'agrafage</translation>
        </message>
        <message>
            <source>Punch</source>
            <translation>Perforation</translation>
        </message>
        <message>
            <source>Job</source>
            <translation>Travail</translation>
        </message>
        <message>
            <source>Job settings</source>
            <translation>Paramètres du travail</translation>
        </message>
        <message>
            <source>Job accounting</source>
            <translation>Comptabilité des travaux</translation>
        </message>
        <message>
            <source>Job name</source>
            <translation>Nom du travail</translation>
        </message>
        <message>
            <source>Job e-mail notification</source>
            <translation>Notification du travail par e-mail</translation>
        </message>
        <message>
            <source>User login</source>
            <translation>Connexion de l'utilisateur</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>Filigrane</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Publishing</source>
            <translation>Publication</translation>
        </message>
        <message>
            <source>Cover mode</source>
            <translation>Mode couverture</translation>
        </message>
        <message>
            <source>Page insert</source>
            <translation>Insertion de pages</translation>
        </message>
        <message>
            <source>Transparency interleaving</source>
            <translation>Intercalaires de transparents</translation>
        </message>
    </context>
    <context>
        <name>ProfileEditDialog</name>
        <message>
            <source>Edit Profile</source>
            <translation>Modifier le profil</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nom :</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Description :</translation>
        </message>
        <message>
            <source>The profile could not be changed.</source>
            <translation>Le profil n'a pas pu être modifié.</translation>
        </message>
    </context>
    <context>
        <name>ProfileSaveDialog</name>
        <message>
            <source>Save Profile</source>
            <translation>Enregistrer le profil</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nom :</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>The profile could not be added. A maximum profile count of 25 has been reached.</source>
            <translation>Impossible d'ajouter le profil. Le nombre maximal de 25 profils est atteint.</translation>
        </message>
        <message>
            <source>This name is reserved</source>
            <translation>Ce nom est réservé</translation>
        </message>
        <message>
            <source>You must enter a profile name</source>
            <translation>Vous devez saisir un nom de profil</translation>
        </message>
        <message>
            <source>The profile could not be saved.</source>
            <translation>Le profil n'a pas pu être enregistré.</translation>
        </message>
    </context>
    <context>
        <name>PublishingTab</name>
        <message>
            <source>Back</source>
            <translation>Arrière</translation>
        </message>
        <message>
            <source>Cover mode</source>
            <translation>Mode couverture</translation>
        </message>
        <message>
            <source>Cover mode:</source>
            <translation>Mode couverture :</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Avant</translation>
        </message>
        <message>
            <source>Front and back</source>
            <translation>Avant et arrière</translation>
        </message>
        <message>
            <source>Insert before pages:</source>
            <translation>Insérer avant les pages :</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>Intérieur</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>Extérieur</translation>
        </message>
        <message>
            <source>Page insert</source>
            <translation>Insertion de pages</translation>
        </message>
        <message>
            <source>Page insert:</source>
            <translation>Insertion de pages :</translation>
        </message>
        <message>
            <source>Paper source for back cover:</source>
            <translation>Source papier de la couverture arrière :</translation>
        </message>
        <message>
            <source>Paper source for backing:</source>
            <translation>Source papier des intercalaires :</translation>
        </message>
        <message>
            <source>Paper source for front cover:</source>
            <translation>Source papier de la couverture avant :</translation>
        </message>
        <message>
            <source>Paper source for page:</source>
            <translation>Source papier des pages insérées :</translation>
        </message>
        <message>
            <source>Please enter your specified pages.</source>
            <translation>Veuillez saisir les pages souhaitées.</translation>
        </message>
        <message>
            <source>Please type a page range.</source>
            <translation>Veuillez saisir une plage de pages.</translation>
        </message>
        <message>
            <source>Print onto back</source>
            <translation>Imprimer au verso</translation>
        </message>
        <message>
            <source>Print onto backing</source>
            <translation>Imprimer l'intercalaire</translation>
        </message>
        <message>
            <source>Print onto front</source>
            <translation>Imprimer au recto</translation>
        </message>
        <message>
            <source>Print onto:</source>
            <translation>Imprimer sur :</translation>
        </message>
        <message>
            <source>Publishing</source>
            <translation>Publication</translation>
        </message>
        <message>
            <source>Transparency interleaving</source>
            <translation>Intercalaires de transparents</translation>
        </message>
        <message>
            <source>Transparency interleaving:</source>
            <translation>Intercalaires de transparents :</translation>
        </message>
        <message>
            <source>You can only enter page numbers between 2 and 511</source>
            <translation>Vous ne pouvez saisir que des numéros de page compris entre 2 et 511</translation>
        </message>
        <message>
            <source>You can only enter page numbers between 3 and 511</source>
            <translation>Vous ne pouvez saisir que des numéros de page compris entre 3 et 511</translation>
        </message>
        <message>
            <source>You can only insert up to 50 pages.</source>
            <translation>Vous ne pouvez pas insérer plus de 50 pages.</translation>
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
            <translation>Prête</translation>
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
        <name>SecretFileNotice</name>
        <message>
            <source>The settings folder does not allow the print filter to read a file that holds a password or an access code, so that file is readable by you only. Printing with the print-management service, an access code or a login may fail because the print filter cannot read it.</source>
            <translation>Le dossier des réglages ne permet pas au filtre d&apos;impression de lire un fichier contenant un mot de passe ou un code d&apos;accès ; ce fichier n&apos;est donc lisible que par vous. L&apos;impression avec le service de gestion d&apos;impression, un code d&apos;accès ou une connexion peut échouer, car le filtre d&apos;impression ne peut pas le lire.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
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
        <message>
            <source>About Solvane Optidesk</source>
            <translation>À propos de Solvane Optidesk</translation>
        </message>
        <message>
            <source>Settings changed</source>
            <translation>Paramètres modifiés</translation>
        </message>
        <message>
            <source>%1 does not go with: %2. These settings were changed; they are set back when you change %3 again, unless something else forbids them.</source>
            <translation>%1 n'est pas compatible avec : %2. Ces paramètres ont été modifiés ; ils seront rétablis lorsque vous modifierez de nouveau %3, sauf si autre chose l'interdit.</translation>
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
        <message>
            <source>On</source>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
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
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>Your answer could not be saved: %1 does not belong to you. Please ask your administrator to remove it.</source>
            <translation>Votre réponse n'a pas pu être enregistrée : %1 ne vous appartient pas. Veuillez demander à votre administrateur de le supprimer.</translation>
        </message>
    </context>
    <context>
        <name>TestPageDrawing</name>
        <message>
            <source>Back of the sheet, top edge</source>
            <translation>Verso de la feuille, bord supérieur</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Front of the sheet, top edge</source>
            <translation>Recto de la feuille, bord supérieur</translation>
        </message>
        <message>
            <source>Grey</source>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Printed: %1</source>
            <translation>Date d&apos;impression : %1</translation>
        </message>
        <message>
            <source>Printer model: %1</source>
            <translation>Modèle d&apos;imprimante : %1</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Imprimante : %1</translation>
        </message>
        <message>
            <source>Settings sent with this page:</source>
            <translation>Paramètres envoyés avec cette page :</translation>
        </message>
        <message>
            <source>Test page</source>
            <translation>Page de test</translation>
        </message>
        <message>
            <source>Test page, back of the sheet</source>
            <translation>Page de test, verso de la feuille</translation>
        </message>
    </context>
    <context>
        <name>TestPagePanel</name>
        <message>
            <source>Print Test Page</source>
            <translation>Imprimer une page de test</translation>
        </message>
        <message>
            <source>Select a printer first.</source>
            <translation>Sélectionnez d&apos;abord une imprimante.</translation>
        </message>
        <message>
            <source>Some settings are in conflict; resolve them first.</source>
            <translation>Certains paramètres sont en conflit ; résolvez-les d&apos;abord.</translation>
        </message>
        <message>
            <source>A test page is being sent.</source>
            <translation>Une page de test est en cours d&apos;envoi.</translation>
        </message>
        <message>
            <source>Test page</source>
            <translation>Page de test</translation>
        </message>
        <message>
            <source>The printer is paused: the job waits until it is resumed.</source>
            <translation>L&apos;imprimante est en pause : le travail attend sa reprise.</translation>
        </message>
        <message>
            <source>Waiting to print.</source>
            <translation>En attente d&apos;impression.</translation>
        </message>
        <message>
            <source>Held: the job waits to be released.</source>
            <translation>Retenu : le travail attend d&apos;être libéré.</translation>
        </message>
        <message>
            <source>Printing.</source>
            <translation>Impression en cours.</translation>
        </message>
        <message>
            <source>Stopped.</source>
            <translation>Arrêté.</translation>
        </message>
        <message>
            <source>Stopped: %1</source>
            <translation>Arrêté : %1</translation>
        </message>
        <message>
            <source>Cancelled.</source>
            <translation>Annulé.</translation>
        </message>
        <message>
            <source>Aborted by the print system.</source>
            <translation>Abandonné par le système d&apos;impression.</translation>
        </message>
        <message>
            <source>Completed.</source>
            <translation>Terminé.</translation>
        </message>
        <message>
            <source>Finished: the print system no longer lists the job.</source>
            <translation>Terminé : le système d&apos;impression ne liste plus le travail.</translation>
        </message>
        <message>
            <source>Sending the test page to %1...</source>
            <translation>Envoi de la page de test à %1...</translation>
        </message>
        <message>
            <source>Test page sent (job %1).</source>
            <translation>Page de test envoyée (travail %1).</translation>
        </message>
        <message>
            <source>The printer %1 does not accept jobs now; the test page was not sent.</source>
            <translation>L&apos;imprimante %1 n&apos;accepte pas de travaux en ce moment ; la page de test n&apos;a pas été envoyée.</translation>
        </message>
        <message>
            <source>The printer %1 no longer exists; the test page was not sent.</source>
            <translation>L&apos;imprimante %1 n&apos;existe plus ; la page de test n&apos;a pas été envoyée.</translation>
        </message>
        <message>
            <source>The print system did not answer in time; the test page was not sent.</source>
            <translation>Le système d&apos;impression n&apos;a pas répondu à temps ; la page de test n&apos;a pas été envoyée.</translation>
        </message>
        <message>
            <source>The test page could not be sent.</source>
            <translation>La page de test n&apos;a pas pu être envoyée.</translation>
        </message>
        <message>
            <source>The test page could not be sent: %1</source>
            <translation>La page de test n&apos;a pas pu être envoyée : %1</translation>
        </message>
    </context>
    <context>
        <name>WatermarkTab</name>
        <message>
            <source>Watermark</source>
            <translation>Filigrane</translation>
        </message>
        <message>
            <source>Watermark/Stamp</source>
            <translation>Filigrane/Tampon</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Police</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Angle</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Style</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Remplissage</translation>
        </message>
        <message>
            <source>Custom watermark:</source>
            <translation>Filigrane personnalisé :</translation>
        </message>
        <message>
            <source>A name starts with a visible character and holds no tab or other control character, no &quot;#&quot; after its first character and at most 32 characters.</source>
            <translation>Un nom commence par un caractère visible et ne contient ni tabulation ni autre caractère de contrôle, aucun « # » après son premier caractère et au plus 32 caractères.</translation>
        </message>
        <message>
            <source>Repeat watermark</source>
            <translation>Répéter le filigrane</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nouveau</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Super watermark</source>
            <translation>Super filigrane</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Noir</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
    </context>
    <context>
        <name>adjustmentDialog</name>
        <message>
            <source>Adjustment Settings</source>
            <translation>Paramètres de réglage</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Bleu</translation>
        </message>
        <message>
            <source>Color balance</source>
            <translation>Balance des couleurs</translation>
        </message>
        <message>
            <source>Color levels</source>
            <translation>Niveaux de couleur</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contraste</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Vert</translation>
        </message>
        <message>
            <source>HSL(hue, saturation and lightness)</source>
            <translation>TSL (teinte, saturation et luminosité)</translation>
        </message>
        <message>
            <source>Hue Adjustment</source>
            <translation>Réglage de la teinte</translation>
        </message>
        <message>
            <source>Lightness</source>
            <translation>Luminosité</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>Magenta</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Toutes les teintes</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rouge</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturation</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Jaune</translation>
        </message>
    </context>
    <context>
        <name>kcurl</name>
        <message>
            <source>The server&apos;s certificate has changed since it was trusted.</source>
            <translation>Le certificat du serveur a changé depuis qu&apos;il a été approuvé.</translation>
        </message>
        <message>
            <source>The server&apos;s certificate is not trusted.</source>
            <translation>Le certificat du serveur n&apos;est pas approuvé.</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>Le serveur n&apos;a pas répondu à temps.</translation>
        </message>
        <message>
            <source>The server&apos;s reply is too large.</source>
            <translation>La réponse du serveur est trop volumineuse.</translation>
        </message>
        <message>
            <source>The server&apos;s certificate cannot be trusted.</source>
            <translation>Le certificat du serveur ne peut pas être approuvé.</translation>
        </message>
    </context>
    <context>
        <name>monoDialog</name>
        <message>
            <source>Adjustment Settings</source>
            <translation>Paramètres de réglage</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Luminosité</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contraste</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
    </context>
</TS>
