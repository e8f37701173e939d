<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>JoinChoices</name>
    <message>
        <source>Timestamp Pattern</source>
        <translation>Modèle d’horodatage</translation>
    </message>
    <message>
        <source>Output File Name</source>
        <translation>Nom du fichier résultat</translation>
    </message>
    <message>
        <source>Only Entries Between (to)</source>
        <translation>Seulement les entrées de la période (fin)</translation>
    </message>
    <message>
        <source>Only Entries Between (from)</source>
        <translation>Seulement les entrées de la période (début)</translation>
    </message>
    <message>
        <source>A file name may be at most 255 bytes long.</source>
        <translation>Un nom de fichier ne peut pas dépasser 255 octets.</translation>
    </message>
    <message>
        <source>A file name cannot hold control characters.</source>
        <translation>Un nom de fichier ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date or a date and time.</source>
        <translation>« %1 » n’est ni une date ni une date avec heure.</translation>
    </message>
    <message>
        <source>Please give the result a file name.</source>
        <translation>Veuillez donner un nom au fichier résultat.</translation>
    </message>
    <message>
        <source>A file name cannot hold &apos;/&apos;; the folder is chosen below.</source>
        <translation>Un nom de fichier ne peut pas contenir « / »&#xa0;; le dossier se choisit en bas de la fenêtre.</translation>
    </message>
    <message>
        <source>The first time must be before the second.</source>
        <translation>Le premier moment doit précéder le second.</translation>
    </message>
    <message>
        <source>Name of the file the join writes in the output folder:</source>
        <translation>Nom du fichier écrit dans le dossier de destination&#xa0;:</translation>
    </message>
    <message>
        <source>A pattern for stamps the merge by time does not recognise by itself, for example %d|%m|%Y at %Hh%Mm%S. A single blank goes back to the recognised forms.<byte value="xd"/><byte value="xd"/>%Y year, %y two-digit year, %m month, %d day, %e day padded with a blank, %b month name, %a weekday name, %H hour, %M minute, %S second, %f fraction, %z offset, %Z zone name, %s seconds since 1970, %j day of the year, %% a percent sign; a blank matches one or more blanks.</source>
        <translation>Un modèle pour les horodatages que la fusion chronologique ne reconnaît pas d’elle-même, par exemple %d|%m|%Y à %Hh%Mm%S. Une espace seule revient aux formes reconnues.<byte value="xd"/><byte value="xd"/>%Y année, %y année sur deux chiffres, %m mois, %d jour, %e jour précédé d’une espace, %b nom du mois, %a jour de la semaine, %H heure, %M minute, %S seconde, %f fraction de seconde, %z décalage horaire, %Z nom du fuseau, %s secondes depuis 1970, %j jour de l’année, %% signe pour cent&#xa0;; une espace correspond à une ou plusieurs espaces.</translation>
    </message>
    <message>
        <source>Only the entries from this date and time, and before that one, are joined when merging by time. Leave a field empty for no bound.<byte value="xd"/><byte value="xd"/>Write a date (2026-12-13), or a date and time (2026-12-13 10:15, 2026-12-13T10:15:30.5); local time, or with Z or an offset (+01:00); or counted back from now: %1, -1h, -30min, -2d.</source>
        <translation>Lors de la fusion chronologique, seules les entrées à partir du premier moment et avant le second sont gardées. Un champ vide ne fixe pas de limite.<byte value="xd"/><byte value="xd"/>Écrivez une date (2026-12-13) ou une date et une heure (2026-12-13 10:15, 2026-12-13T10:15:30.5)&#xa0;; en heure locale, ou avec Z ou un décalage (+01:00)&#xa0;; ou en remontant depuis maintenant&#xa0;: %1, -1h, -30min, -2d.</translation>
    </message>
    <message>
        <source>Labelled</source>
        <translation>Étiqueté</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>à partir de %1</translation>
    </message>
    <message>
        <source>before %1</source>
        <translation>avant %1</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>pattern %1</source>
        <translation>modèle %1</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>À partir de&#xa0;:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Avant&#xa0;:</translation>
    </message>
</context>
<context>
    <name>StampWarning</name>
    <message>
        <source>zone %1 not known; read as local time</source>
        <translation>fuseau %1 inconnu&#xa0;; lu comme heure locale</translation>
    </message>
    <message>
        <source>day and month could not be told apart; read as month/day</source>
        <translation>jour et mois impossibles à distinguer&#xa0;; lus comme mois/jour</translation>
    </message>
    <message>
        <source>day and month could not be told apart; read as day/month</source>
        <translation>jour et mois impossibles à distinguer&#xa0;; lus comme jour/mois</translation>
    </message>
    <message>
        <source>stamps read as %1 … %2, more than a year from the file&apos;s last change (%3); set a Timestamp Pattern if this is wrong</source>
        <translation>horodatages lus comme %1 … %2, à plus d’un an de la dernière modification du fichier (%3)&#xa0;; définissez un modèle d’horodatage si c’est inexact</translation>
    </message>
    <message>
        <source>stamps read as %1 … %2, more than a year from the file&apos;s last change (%3); give --time-format if this is wrong</source>
        <translation>horodatages lus comme %1 … %2, à plus d’un an de la dernière modification du fichier (%3)&#xa0;; indiquez --time-format si c’est inexact</translation>
    </message>
    <message>
        <source>local stamps are UTC%1, as the stamps with a zone on the same lines tell; those are read</source>
        <translation>les horodatages locaux sont en UTC%1, comme le montrent les horodatages avec fuseau des mêmes lignes&#xa0;; ce sont eux qui sont lus</translation>
    </message>
    <message>
        <source>year, month and day of two digits each could not be told apart; read as year/month/day</source>
        <translation>année, mois et jour à deux chiffres impossibles à distinguer&#xa0;; lus comme année/mois/jour</translation>
    </message>
</context>
<context>
    <name>TimeBound</name>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
</context>
<context>
    <name>TimePattern</name>
    <message>
        <source>the time format ends in a lone %</source>
        <translation>le format horaire se termine par un % isolé</translation>
    </message>
    <message>
        <source>unknown directive %1 in the time format</source>
        <translation>directive %1 inconnue dans le format horaire</translation>
    </message>
    <message>
        <source>the time format has no date part (%Y, %y, %m, %d, %e, %b, %j or %s)</source>
        <translation>le format horaire n’a pas de partie date (%Y, %y, %m, %d, %e, %b, %j ou %s)</translation>
    </message>
</context>
<context>
    <name>varrowby::Form1</name>
    <message>
        <source>Stored choices that could not be used, set back:</source>
        <translation>Choix enregistrés inutilisables, remis à leur valeur par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start Joining</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Arrêté&#xa0;; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Stopped; nothing was added.</source>
        <translation>Arrêté&#xa0;; rien n’a été ajouté.</translation>
    </message>
    <message>
        <source>These files could not be listed:</source>
        <translation>Ces fichiers n’ont pas pu être ajoutés à la liste&#xa0;:</translation>
    </message>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Déposez des fichiers ici. Un double-clic sur un élément le retire. Faites glisser le trait | vers la droite, hors de la fenêtre, pour voir les noms complets.</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Des­cendre</translation>
    </message>
    <message>
        <source>Add Log Files</source>
        <translation>Ajouter des journaux</translation>
    </message>
    <message>
        <source>Add All Log Files In Folder</source>
        <translation>Ajouter tout un dossier</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Charger les exemples</translation>
    </message>
    <message>
        <source>Join Direction</source>
        <translation>Mode d’assemblage</translation>
    </message>
    <message>
        <source> Vertically append log files (up and down)</source>
        <translation> Les uns après les autres (de haut en bas)</translation>
    </message>
    <message>
        <source> Horizontally join log files (left and right)</source>
        <translation> Côte à côte (gauche et droite)</translation>
    </message>
    <message>
        <source> Merge log entries by time</source>
        <translation> Fusion chronologique</translation>
    </message>
    <message>
        <source>Separating Options</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>No separating character(s)</source>
        <translation>Sans séparateur</translation>
    </message>
    <message>
        <source>Space separating character</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Comma separating character</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Custom separating character(s):</source>
        <translation>Séparateur personnalisé&#xa0;:</translation>
    </message>
    <message>
        <source>Tab separating character</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Save Results To This Folder</source>
        <translation>Enregistrer le résultat dans ce dossier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Add Log Files…</source>
        <translation>Ajouter des journaux…</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Add All…</source>
        <translation>Ajouter tout un dossier…</translation>
    </message>
    <message>
        <source>Open Result</source>
        <translation>Ouvrir le résultat</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Result in Folder</source>
        <translation>Afficher le résultat dans son dossier</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Assemblage</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Label Each Line With Its File</source>
        <translation>Étiqueter chaque ligne avec son fichier</translation>
    </message>
    <message>
        <source>Only Entries Between…</source>
        <translation>Seulement les entrées d’une période…</translation>
    </message>
    <message>
        <source>Line Ends</source>
        <translation>Fins de ligne</translation>
    </message>
    <message>
        <source>CR LF</source>
        <translation>CR LF</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>Output File Name…</source>
        <translation>Nom du fichier résultat…</translation>
    </message>
    <message>
        <source>Timestamp Pattern…</source>
        <translation>Modèle d’horodatage…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>About Varrowby</source>
        <translation>À propos de Varrowby</translation>
    </message>
    <message>
        <source>Only Entries Between</source>
        <translation>Seulement les entrées d’une période</translation>
    </message>
    <message>
        <source>Output File Name</source>
        <translation>Nom du fichier résultat</translation>
    </message>
    <message>
        <source>Timestamp Pattern</source>
        <translation>Modèle d’horodatage</translation>
    </message>
    <message>
        <source>Log File(s)</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Vous avez sélectionné trop de fichiers.<byte value="xd"/><byte value="xd"/>Essayez plutôt le bouton « Ajouter tout un dossier ».</translation>
    </message>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Extension des fichiers à charger&#xa0;:<byte value="xd"/><byte value="xd"/>(* pour tous les fichiers, txt pour tous les fichiers txt, doc pour tous les fichiers doc, etc.)</translation>
    </message>
    <message>
        <source>Searching: </source>
        <translation>Recherche&#xa0;: </translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Ajouter des fichiers – Ctrl pour en choisir plusieurs</translation>
    </message>
    <message>
        <source>Log Files (*.log);;All Files (*)</source>
        <translation>Journaux (*.log);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Veuillez choisir un dossier&#xa0;:</translation>
    </message>
    <message>
        <source>No %1 files were found in %2.</source>
        <translation>Aucun fichier %1 n’a été trouvé dans %2.</translation>
    </message>
    <message>
        <source>Processing: </source>
        <translation>Traitement&#xa0;: </translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <source>No timestamps were recognised in 1 file, so its lines come first: %1.</source>
        <translation>Aucun horodatage reconnu dans 1 fichier&#xa0;; ses lignes viennent donc en premier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No timestamps were recognised in %1 files, so their lines come first: %2.</source>
        <translation>Aucun horodatage reconnu dans %1 fichiers&#xa0;; leurs lignes viennent donc en premier&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>was created.</source>
        <translation>a été créé.</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be read and was left out.</source>
        <translation>%1 fichier sur %2 n’a pas pu être lu et a été laissé de côté.</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be read and were left out.</source>
        <translation>%1 fichiers sur %2 n’ont pas pu être lus et ont été laissés de côté.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Aucun fichier n’a été ajouté.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Ce dossier n’existe pas. Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>Nothing was joined: the file could not be read.</source>
        <translation>Rien n’a été assemblé&#xa0;: le fichier n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Nothing was joined: none of the %1 files could be read.</source>
        <translation>Rien n’a été assemblé&#xa0;: aucun des %1 fichiers n’a pu être lu.</translation>
    </message>
    <message>
        <source>Save To This Folder</source>
        <translation>Enregistrer dans ce dossier</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Voulez-vous ouvrir le dossier où sont rangés ces fichiers d’exemple (pour les consulter avant de vous en servir)&#xa0;?</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Stamps read with an assumption:</source>
        <translation>Horodatages lus avec une hypothèse&#xa0;:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Sets the Join menu&apos;s choices back to their defaults.</source>
        <translation>Rétablit les valeurs par défaut des choix du menu « Assemblage ».</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Load Sample Files</source>
        <translation>Charger les exemples</translation>
    </message>
    <message>
        <source>One File After Another</source>
        <translation>Fichiers les uns après les autres</translation>
    </message>
    <message>
        <source>Files Side by Side</source>
        <translation>Fichiers côte à côte</translation>
    </message>
    <message>
        <source>Entries Merged by Time</source>
        <translation>Entrées fusionnées par ordre chronologique</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Custom, as Typed</source>
        <translation>Personnalisé, tel que saisi</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Reset These Choices</source>
        <translation>Rétablir ces choix</translation>
    </message>
    <message>
        <source>Varrowby %1<byte value="xd"/><byte value="xd"/>Joins log or text files into one: one after another, side by side, or their entries in time order.<byte value="xd"/><byte value="xd"/>The manual: Help, Manual; in a terminal, “man varrowby” or “varrowby --help”.</source>
        <translation>Varrowby %1<byte value="xd"/><byte value="xd"/>Assemble des journaux ou des fichiers texte en un seul&#xa0;: les uns après les autres, côte à côte, ou leurs entrées dans l’ordre chronologique.<byte value="xd"/><byte value="xd"/>Le manuel&#xa0;: Aide, Manuel&#xa0;; dans un terminal, « man varrowby » ou « varrowby --help ».</translation>
    </message>
    <message>
        <source>The time window left out 1 entry.</source>
        <translation>La période choisie a laissé de côté 1 entrée.</translation>
    </message>
    <message>
        <source>The time window left out %1 entries.</source>
        <translation>La période choisie a laissé de côté %1 entrées.</translation>
    </message>
    <message>
        <source>Add Remote Files…</source>
        <translation>Ajouter des fichiers distants…</translation>
    </message>
    <message>
        <source>Add Remote Files</source>
        <translation>Ajouter des fichiers distants</translation>
    </message>
    <message>
        <source>Files on other machines, as HOST:PATH (web1:/var/log/syslog), separated by blanks. A pattern (web1:/var/log/syslog*) is expanded there. They are read through ssh, with your own keys and configuration.</source>
        <translation>Des fichiers sur d’autres machines, sous la forme HÔTE:CHEMIN (web1:/var/log/syslog), séparés par des espaces. Un motif (web1:/var/log/syslog*) est développé là-bas. Ils sont lus par ssh, avec vos propres clés et votre configuration.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not HOST:PATH.</source>
        <translation>« %1 » n’est pas de la forme HÔTE:CHEMIN.</translation>
    </message>
    <message>
        <source>These were not added:</source>
        <translation>Ceux-ci n’ont pas été ajoutés&#xa0;:</translation>
    </message>
    <message>
        <source>Receiving: </source>
        <translation>Réception : </translation>
    </message>
</context>
</TS>
