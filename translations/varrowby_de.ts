<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>JoinChoices</name>
    <message>
        <source>Timestamp Pattern</source>
        <translation>Zeitstempelmuster</translation>
    </message>
    <message>
        <source>Output File Name</source>
        <translation>Name der Ergebnisdatei</translation>
    </message>
    <message>
        <source>Only Entries Between (to)</source>
        <translation>Nur Einträge im Zeitfenster (Ende)</translation>
    </message>
    <message>
        <source>Only Entries Between (from)</source>
        <translation>Nur Einträge im Zeitfenster (Beginn)</translation>
    </message>
    <message>
        <source>A file name may be at most 255 bytes long.</source>
        <translation>Ein Dateiname darf höchstens 255 Byte lang sein.</translation>
    </message>
    <message>
        <source>A file name cannot hold control characters.</source>
        <translation>Ein Dateiname darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date or a date and time.</source>
        <translation>„%1“ ist weder ein Datum noch ein Datum mit Uhrzeit.</translation>
    </message>
    <message>
        <source>Please give the result a file name.</source>
        <translation>Bitte geben Sie einen Namen für die Ergebnisdatei ein.</translation>
    </message>
    <message>
        <source>A file name cannot hold &apos;/&apos;; the folder is chosen below.</source>
        <translation>Ein Dateiname darf kein „/“ enthalten; den Ordner wählen Sie unten im Fenster.</translation>
    </message>
    <message>
        <source>The first time must be before the second.</source>
        <translation>Der erste Zeitpunkt muss vor dem zweiten liegen.</translation>
    </message>
    <message>
        <source>Name of the file the join writes in the output folder:</source>
        <translation>Name der Datei, die im Ergebnisordner geschrieben wird:</translation>
    </message>
    <message>
        <source>A pattern for stamps the merge by time does not recognise by itself, for example %d|%m|%Y at %Hh%Mm%S. A single blank goes back to the recognised forms.<byte value="xd"/><byte value="xd"/>%Y year, %y two-digit year, %m month, %d day, %e day padded with a blank, %b month name, %a weekday name, %H hour, %M minute, %S second, %f fraction, %z offset, %Z zone name, %s seconds since 1970, %j day of the year, %% a percent sign; a blank matches one or more blanks.</source>
        <translation>Ein Muster für Zeitstempel, die das chronologische Zusammenführen nicht von selbst erkennt, zum Beispiel %d|%m|%Y um %Hh%Mm%S. Ein einzelnes Leerzeichen kehrt zu den erkannten Formen zurück.<byte value="xd"/><byte value="xd"/>%Y Jahr, %y zweistelliges Jahr, %m Monat, %d Tag, %e Tag mit vorangestelltem Leerzeichen, %b Monatsname, %a Wochentag, %H Stunde, %M Minute, %S Sekunde, %f Sekundenbruchteil, %z Zeitverschiebung, %Z Name der Zeitzone, %s Sekunden seit 1970, %j Tag des Jahres, %% ein Prozentzeichen; ein Leerzeichen passt auf ein oder mehrere Leerzeichen.</translation>
    </message>
    <message>
        <source>Only the entries from this date and time, and before that one, are joined when merging by time. Leave a field empty for no bound.<byte value="xd"/><byte value="xd"/>Write a date (2026-12-13), or a date and time (2026-12-13 10:15, 2026-12-13T10:15:30.5); local time, or with Z or an offset (+01:00); or counted back from now: %1, -1h, -30min, -2d.</source>
        <translation>Beim chronologischen Zusammenführen werden nur die Einträge ab dem ersten Zeitpunkt und vor dem zweiten übernommen. Ein leeres Feld setzt keine Grenze.<byte value="xd"/><byte value="xd"/>Schreiben Sie ein Datum (2026-12-13) oder ein Datum mit Uhrzeit (2026-12-13 10:15, 2026-12-13T10:15:30.5); in Ortszeit, oder mit Z oder einer Zeitverschiebung (+01:00); oder von jetzt an zurückgerechnet: %1, -1h, -30min, -2d.</translation>
    </message>
    <message>
        <source>Labelled</source>
        <translation>Gekennzeichnet</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>before %1</source>
        <translation>vor %1</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>pattern %1</source>
        <translation>Muster %1</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Ab:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Vor:</translation>
    </message>
</context>
<context>
    <name>StampWarning</name>
    <message>
        <source>zone %1 not known; read as local time</source>
        <translation>Zeitzone %1 unbekannt; als Ortszeit gelesen</translation>
    </message>
    <message>
        <source>day and month could not be told apart; read as month/day</source>
        <translation>Tag und Monat nicht unterscheidbar; als Monat/Tag gelesen</translation>
    </message>
    <message>
        <source>day and month could not be told apart; read as day/month</source>
        <translation>Tag und Monat nicht unterscheidbar; als Tag/Monat gelesen</translation>
    </message>
    <message>
        <source>stamps read as %1 … %2, more than a year from the file&apos;s last change (%3); set a Timestamp Pattern if this is wrong</source>
        <translation>Zeitstempel als %1 … %2 gelesen, mehr als ein Jahr von der letzten Änderung der Datei (%3) entfernt; legen Sie ein Zeitstempelmuster fest, falls das nicht stimmt</translation>
    </message>
    <message>
        <source>stamps read as %1 … %2, more than a year from the file&apos;s last change (%3); give --time-format if this is wrong</source>
        <translation>Zeitstempel als %1 … %2 gelesen, mehr als ein Jahr von der letzten Änderung der Datei (%3) entfernt; geben Sie --time-format an, falls das nicht stimmt</translation>
    </message>
    <message>
        <source>local stamps are UTC%1, as the stamps with a zone on the same lines tell; those are read</source>
        <translation>Ortszeit-Stempel sind UTC%1, wie die Zeitstempel mit Zeitzone in denselben Zeilen zeigen; diese werden gelesen</translation>
    </message>
    <message>
        <source>year, month and day of two digits each could not be told apart; read as year/month/day</source>
        <translation>Jahr, Monat und Tag mit je zwei Ziffern nicht unterscheidbar; als Jahr/Monat/Tag gelesen</translation>
    </message>
</context>
<context>
    <name>TimeBound</name>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
</context>
<context>
    <name>TimePattern</name>
    <message>
        <source>the time format ends in a lone %</source>
        <translation>das Zeitformat endet mit einem einzelnen %</translation>
    </message>
    <message>
        <source>unknown directive %1 in the time format</source>
        <translation>unbekannte Angabe %1 im Zeitformat</translation>
    </message>
    <message>
        <source>the time format has no date part (%Y, %y, %m, %d, %e, %b, %j or %s)</source>
        <translation>dem Zeitformat fehlt ein Datumsteil (%Y, %y, %m, %d, %e, %b, %j oder %s)</translation>
    </message>
</context>
<context>
    <name>varrowby::Form1</name>
    <message>
        <source>Stored choices that could not be used, set back:</source>
        <translation>Gespeicherte Einstellungen, die nicht verwendet werden konnten und zurückgesetzt wurden:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Start Joining</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Angehalten; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Stopped; nothing was added.</source>
        <translation>Angehalten; es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>These files could not be listed:</source>
        <translation>Diese Dateien konnten nicht in die Liste aufgenommen werden:</translation>
    </message>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Ziehen Sie Dateien hierher. Ein Doppelklick auf einen Eintrag entfernt ihn. Ziehen Sie den Strich | nach rechts über den Fensterrand hinaus, um die vollständigen Namen zu sehen.</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Add Log Files</source>
        <translation>Logdateien hinzufügen</translation>
    </message>
    <message>
        <source>Add All Log Files In Folder</source>
        <translation>Ganzen Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Beispieldateien laden</translation>
    </message>
    <message>
        <source>Join Direction</source>
        <translation>Art des Zusammenführens</translation>
    </message>
    <message>
        <source> Vertically append log files (up and down)</source>
        <translation> Untereinander anhängen (oben und unten)</translation>
    </message>
    <message>
        <source> Horizontally join log files (left and right)</source>
        <translation> Nebeneinander (links und rechts)</translation>
    </message>
    <message>
        <source> Merge log entries by time</source>
        <translation> Chronologisch zusammenführen</translation>
    </message>
    <message>
        <source>Separating Options</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>No separating character(s)</source>
        <translation>Kein Trennzeichen</translation>
    </message>
    <message>
        <source>Space separating character</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Comma separating character</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Custom separating character(s):</source>
        <translation>Eigene Trennzeichen:</translation>
    </message>
    <message>
        <source>Tab separating character</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Save Results To This Folder</source>
        <translation>Ergebnis in diesem Ordner speichern</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Add Log Files…</source>
        <translation>Logdateien hinzufügen…</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Add All…</source>
        <translation>Ganzen Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Open Result</source>
        <translation>Ergebnis öffnen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Result in Folder</source>
        <translation>Ergebnis im Ordner zeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Zusammenführen</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Label Each Line With Its File</source>
        <translation>Jede Zeile mit ihrer Datei kennzeichnen</translation>
    </message>
    <message>
        <source>Only Entries Between…</source>
        <translation>Nur Einträge im Zeitfenster…</translation>
    </message>
    <message>
        <source>Line Ends</source>
        <translation>Zeilenenden</translation>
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
        <translation>Name der Ergebnisdatei…</translation>
    </message>
    <message>
        <source>Timestamp Pattern…</source>
        <translation>Zeitstempelmuster…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>About Varrowby</source>
        <translation>Über Varrowby</translation>
    </message>
    <message>
        <source>Only Entries Between</source>
        <translation>Nur Einträge im Zeitfenster</translation>
    </message>
    <message>
        <source>Output File Name</source>
        <translation>Name der Ergebnisdatei</translation>
    </message>
    <message>
        <source>Timestamp Pattern</source>
        <translation>Zeitstempelmuster</translation>
    </message>
    <message>
        <source>Log File(s)</source>
        <translation>Logdatei(en)</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Sie haben zu viele Dateien ausgewählt.<byte value="xd"/><byte value="xd"/>Bitte fügen Sie sie mit „Ganzen Ordner hinzufügen“ hinzu.</translation>
    </message>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Endung der Dateien, die geladen werden sollen:<byte value="xd"/><byte value="xd"/>(* für alle Dateien, txt für alle txt-Dateien, doc für alle doc-Dateien usw.)</translation>
    </message>
    <message>
        <source>Searching: </source>
        <translation>Suche: </translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Dateien hinzufügen – mit Strg mehrere auswählen</translation>
    </message>
    <message>
        <source>Log Files (*.log);;All Files (*)</source>
        <translation>Logdateien (*.log);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Bitte wählen Sie einen Ordner:</translation>
    </message>
    <message>
        <source>No %1 files were found in %2.</source>
        <translation>In %2 wurden keine Dateien %1 gefunden.</translation>
    </message>
    <message>
        <source>Processing: </source>
        <translation>Verarbeite: </translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>No timestamps were recognised in 1 file, so its lines come first: %1.</source>
        <translation>In 1 Datei wurden keine Zeitstempel erkannt, daher stehen ihre Zeilen am Anfang: %1.</translation>
    </message>
    <message>
        <source>No timestamps were recognised in %1 files, so their lines come first: %2.</source>
        <translation>In %1 Dateien wurden keine Zeitstempel erkannt, daher stehen ihre Zeilen am Anfang: %2.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>was created.</source>
        <translation>wurde erstellt.</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be read and was left out.</source>
        <translation>%1 von %2 Dateien konnte nicht gelesen werden und wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be read and were left out.</source>
        <translation>%1 von %2 Dateien konnten nicht gelesen werden und wurden ausgelassen.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Es wurden keine Dateien hinzugefügt.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Der Ordner existiert nicht. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Nothing was joined: the file could not be read.</source>
        <translation>Nichts wurde zusammengeführt: Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Nothing was joined: none of the %1 files could be read.</source>
        <translation>Nichts wurde zusammengeführt: Keine der %1 Dateien konnte gelesen werden.</translation>
    </message>
    <message>
        <source>Save To This Folder</source>
        <translation>In diesem Ordner speichern</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Soll der Ordner geöffnet werden, in dem diese Beispieldateien liegen (damit Sie sie ansehen können, bevor Sie mit ihnen arbeiten)?</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Stamps read with an assumption:</source>
        <translation>Zeitstempel, die mit einer Annahme gelesen wurden:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Sets the Join menu&apos;s choices back to their defaults.</source>
        <translation>Setzt die Einstellungen des Menüs „Zusammenführen“ auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Load Sample Files</source>
        <translation>Beispieldateien laden</translation>
    </message>
    <message>
        <source>One File After Another</source>
        <translation>Dateien untereinander</translation>
    </message>
    <message>
        <source>Files Side by Side</source>
        <translation>Dateien nebeneinander</translation>
    </message>
    <message>
        <source>Entries Merged by Time</source>
        <translation>Einträge chronologisch zusammenführen</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Custom, as Typed</source>
        <translation>Eigenes, wie eingegeben</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Reset These Choices</source>
        <translation>Diese Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Varrowby %1<byte value="xd"/><byte value="xd"/>Joins log or text files into one: one after another, side by side, or their entries in time order.<byte value="xd"/><byte value="xd"/>The manual: Help, Manual; in a terminal, “man varrowby” or “varrowby --help”.</source>
        <translation>Varrowby %1<byte value="xd"/><byte value="xd"/>Führt Log- oder Textdateien zu einer zusammen: untereinander, nebeneinander oder ihre Einträge in zeitlicher Reihenfolge.<byte value="xd"/><byte value="xd"/>Das Handbuch: Hilfe, Handbuch; im Terminal „man varrowby“ oder „varrowby --help“.</translation>
    </message>
    <message>
        <source>The time window left out 1 entry.</source>
        <translation>Das Zeitfenster hat 1 Eintrag ausgelassen.</translation>
    </message>
    <message>
        <source>The time window left out %1 entries.</source>
        <translation>Das Zeitfenster hat %1 Einträge ausgelassen.</translation>
    </message>
    <message>
        <source>Add Remote Files…</source>
        <translation>Entfernte Dateien hinzufügen…</translation>
    </message>
    <message>
        <source>Add Remote Files</source>
        <translation>Entfernte Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Files on other machines, as HOST:PATH (web1:/var/log/syslog), separated by blanks. A pattern (web1:/var/log/syslog*) is expanded there. They are read through ssh, with your own keys and configuration.</source>
        <translation>Dateien auf anderen Rechnern als HOST:PFAD (web1:/var/log/syslog), durch Leerzeichen getrennt. Ein Muster (web1:/var/log/syslog*) wird dort aufgelöst. Gelesen wird über ssh, mit Ihren eigenen Schlüsseln und Einstellungen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not HOST:PATH.</source>
        <translation>„%1“ ist nicht HOST:PFAD.</translation>
    </message>
    <message>
        <source>These were not added:</source>
        <translation>Nicht hinzugefügt wurden:</translation>
    </message>
    <message>
        <source>Receiving: </source>
        <translation>Empfangen: </translation>
    </message>
</context>
</TS>
