<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>JoinChoices</name>
    <message>
        <source>Timestamp Pattern</source>
        <translation>Patrón de marca de tiempo</translation>
    </message>
    <message>
        <source>Output File Name</source>
        <translation>Nombre del archivo resultante</translation>
    </message>
    <message>
        <source>Only Entries Between (to)</source>
        <translation>Solo entradas del intervalo (fin)</translation>
    </message>
    <message>
        <source>Only Entries Between (from)</source>
        <translation>Solo entradas del intervalo (inicio)</translation>
    </message>
    <message>
        <source>A file name may be at most 255 bytes long.</source>
        <translation>Un nombre de archivo no puede superar los 255 bytes.</translation>
    </message>
    <message>
        <source>A file name cannot hold control characters.</source>
        <translation>Un nombre de archivo no puede contener caracteres de control.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date or a date and time.</source>
        <translation>«%1» no es una fecha ni una fecha con hora.</translation>
    </message>
    <message>
        <source>Please give the result a file name.</source>
        <translation>Indique un nombre para el archivo resultante.</translation>
    </message>
    <message>
        <source>A file name cannot hold &apos;/&apos;; the folder is chosen below.</source>
        <translation>Un nombre de archivo no puede contener «/»; la carpeta se elige en la parte inferior de la ventana.</translation>
    </message>
    <message>
        <source>The first time must be before the second.</source>
        <translation>El primer momento debe ser anterior al segundo.</translation>
    </message>
    <message>
        <source>Name of the file the join writes in the output folder:</source>
        <translation>Nombre del archivo que se escribe en la carpeta de destino:</translation>
    </message>
    <message>
        <source>A pattern for stamps the merge by time does not recognise by itself, for example %d|%m|%Y at %Hh%Mm%S. A single blank goes back to the recognised forms.<byte value="xd"/><byte value="xd"/>%Y year, %y two-digit year, %m month, %d day, %e day padded with a blank, %b month name, %a weekday name, %H hour, %M minute, %S second, %f fraction, %z offset, %Z zone name, %s seconds since 1970, %j day of the year, %% a percent sign; a blank matches one or more blanks.</source>
        <translation>Un patrón para las marcas de tiempo que la intercalación por fecha y hora no reconoce por sí sola, por ejemplo %d|%m|%Y a las %Hh%Mm%S. Un solo espacio vuelve a las formas reconocidas.<byte value="xd"/><byte value="xd"/>%Y año, %y año con dos cifras, %m mes, %d día, %e día precedido de un espacio, %b nombre del mes, %a día de la semana, %H hora, %M minuto, %S segundo, %f fracción de segundo, %z desfase horario, %Z nombre de la zona, %s segundos desde 1970, %j día del año, %% signo de porcentaje; un espacio equivale a uno o más espacios.</translation>
    </message>
    <message>
        <source>Only the entries from this date and time, and before that one, are joined when merging by time. Leave a field empty for no bound.<byte value="xd"/><byte value="xd"/>Write a date (2026-12-13), or a date and time (2026-12-13 10:15, 2026-12-13T10:15:30.5); local time, or with Z or an offset (+01:00); or counted back from now: %1, -1h, -30min, -2d.</source>
        <translation>Al intercalar por fecha y hora, solo se unen las entradas desde el primer momento y anteriores al segundo. Un campo vacío no pone límite.<byte value="xd"/><byte value="xd"/>Escriba una fecha (2026-12-13) o una fecha y hora (2026-12-13 10:15, 2026-12-13T10:15:30.5); en hora local, o con Z o un desfase (+01:00); o contando hacia atrás desde ahora: %1, -1h, -30min, -2d.</translation>
    </message>
    <message>
        <source>Labelled</source>
        <translation>Etiquetado</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>before %1</source>
        <translation>antes de %1</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>pattern %1</source>
        <translation>patrón %1</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Antes de:</translation>
    </message>
</context>
<context>
    <name>StampWarning</name>
    <message>
        <source>zone %1 not known; read as local time</source>
        <translation>zona %1 desconocida; leída como hora local</translation>
    </message>
    <message>
        <source>day and month could not be told apart; read as month/day</source>
        <translation>día y mes indistinguibles; leídos como mes/día</translation>
    </message>
    <message>
        <source>day and month could not be told apart; read as day/month</source>
        <translation>día y mes indistinguibles; leídos como día/mes</translation>
    </message>
    <message>
        <source>stamps read as %1 … %2, more than a year from the file&apos;s last change (%3); set a Timestamp Pattern if this is wrong</source>
        <translation>marcas de tiempo leídas como %1 … %2, a más de un año del último cambio del archivo (%3); defina un patrón de marca de tiempo si no es correcto</translation>
    </message>
    <message>
        <source>stamps read as %1 … %2, more than a year from the file&apos;s last change (%3); give --time-format if this is wrong</source>
        <translation>marcas de tiempo leídas como %1 … %2, a más de un año del último cambio del archivo (%3); indique --time-format si no es correcto</translation>
    </message>
    <message>
        <source>local stamps are UTC%1, as the stamps with a zone on the same lines tell; those are read</source>
        <translation>las marcas locales están en UTC%1, como indican las marcas con zona de las mismas líneas; se leen estas</translation>
    </message>
    <message>
        <source>year, month and day of two digits each could not be told apart; read as year/month/day</source>
        <translation>año, mes y día de dos cifras indistinguibles; leídos como año/mes/día</translation>
    </message>
</context>
<context>
    <name>TimeBound</name>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
</context>
<context>
    <name>TimePattern</name>
    <message>
        <source>the time format ends in a lone %</source>
        <translation>el formato de hora termina en un % suelto</translation>
    </message>
    <message>
        <source>unknown directive %1 in the time format</source>
        <translation>directiva %1 desconocida en el formato de hora</translation>
    </message>
    <message>
        <source>the time format has no date part (%Y, %y, %m, %d, %e, %b, %j or %s)</source>
        <translation>el formato de hora no tiene parte de fecha (%Y, %y, %m, %d, %e, %b, %j o %s)</translation>
    </message>
</context>
<context>
    <name>varrowby::Form1</name>
    <message>
        <source>Stored choices that could not be used, set back:</source>
        <translation>Opciones guardadas que no se pudieron usar y se restablecieron:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start Joining</source>
        <translation>Unir</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Detenido; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>Stopped; nothing was added.</source>
        <translation>Detenido; no se ha añadido nada.</translation>
    </message>
    <message>
        <source>These files could not be listed:</source>
        <translation>Estos archivos no se han podido añadir a la lista:</translation>
    </message>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Arrastre y suelte archivos aquí. Un doble clic en un elemento lo quita. Arrastre la línea | hacia la derecha, fuera de la ventana, para ver los nombres completos.</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Add Log Files</source>
        <translation>Añadir archivos de log</translation>
    </message>
    <message>
        <source>Add All Log Files In Folder</source>
        <translation>Añadir una carpeta entera</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Cargar los ejemplos</translation>
    </message>
    <message>
        <source>Join Direction</source>
        <translation>Modo de unión</translation>
    </message>
    <message>
        <source> Vertically append log files (up and down)</source>
        <translation> Uno tras otro (de arriba abajo)</translation>
    </message>
    <message>
        <source> Horizontally join log files (left and right)</source>
        <translation> Lado a lado (izquierda y derecha)</translation>
    </message>
    <message>
        <source> Merge log entries by time</source>
        <translation> Intercalar por fecha y hora</translation>
    </message>
    <message>
        <source>Separating Options</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>No separating character(s)</source>
        <translation>Sin separador</translation>
    </message>
    <message>
        <source>Space separating character</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Comma separating character</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Custom separating character(s):</source>
        <translation>Separador propio:</translation>
    </message>
    <message>
        <source>Tab separating character</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Save Results To This Folder</source>
        <translation>Guardar el resultado en esta carpeta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Add Log Files…</source>
        <translation>Añadir archivos de log…</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Add All…</source>
        <translation>Añadir una carpeta entera…</translation>
    </message>
    <message>
        <source>Open Result</source>
        <translation>Abrir el resultado</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Show Result in Folder</source>
        <translation>Mostrar el resultado en su carpeta</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unir</translation>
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
        <translation>Etiquetar cada línea con su archivo</translation>
    </message>
    <message>
        <source>Only Entries Between…</source>
        <translation>Solo entradas de un intervalo…</translation>
    </message>
    <message>
        <source>Line Ends</source>
        <translation>Finales de línea</translation>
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
        <translation>Nombre del archivo resultante…</translation>
    </message>
    <message>
        <source>Timestamp Pattern…</source>
        <translation>Patrón de marca de tiempo…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>About Varrowby</source>
        <translation>Acerca de Varrowby</translation>
    </message>
    <message>
        <source>Only Entries Between</source>
        <translation>Solo entradas de un intervalo</translation>
    </message>
    <message>
        <source>Output File Name</source>
        <translation>Nombre del archivo resultante</translation>
    </message>
    <message>
        <source>Timestamp Pattern</source>
        <translation>Patrón de marca de tiempo</translation>
    </message>
    <message>
        <source>Log File(s)</source>
        <translation>Archivos de log</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Ha seleccionado demasiados archivos.<byte value="xd"/><byte value="xd"/>Pruebe con el botón «Añadir una carpeta entera».</translation>
    </message>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Extensión de los archivos que se cargarán:<byte value="xd"/><byte value="xd"/>(* para todos los archivos, txt para todos los archivos txt, doc para todos los archivos doc, etc.)</translation>
    </message>
    <message>
        <source>Searching: </source>
        <translation>Buscando: </translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Añadir archivos: mantenga Ctrl para elegir varios</translation>
    </message>
    <message>
        <source>Log Files (*.log);;All Files (*)</source>
        <translation>Archivos de log (*.log);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Elija una carpeta:</translation>
    </message>
    <message>
        <source>No %1 files were found in %2.</source>
        <translation>No se encontraron archivos %1 en %2.</translation>
    </message>
    <message>
        <source>Processing: </source>
        <translation>Procesando: </translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>No timestamps were recognised in 1 file, so its lines come first: %1.</source>
        <translation>No se reconocieron marcas de tiempo en 1 archivo, así que sus líneas van primero: %1.</translation>
    </message>
    <message>
        <source>No timestamps were recognised in %1 files, so their lines come first: %2.</source>
        <translation>No se reconocieron marcas de tiempo en %1 archivos, así que sus líneas van primero: %2.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>was created.</source>
        <translation>se ha creado.</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be read and was left out.</source>
        <translation>%1 de %2 archivos no se pudo leer y se ha omitido.</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be read and were left out.</source>
        <translation>%1 de %2 archivos no se pudieron leer y se han omitido.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>No se ha añadido ningún archivo.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>La carpeta no existe. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Nothing was joined: the file could not be read.</source>
        <translation>No se ha unido nada: no se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>Nothing was joined: none of the %1 files could be read.</source>
        <translation>No se ha unido nada: no se pudo leer ninguno de los %1 archivos.</translation>
    </message>
    <message>
        <source>Save To This Folder</source>
        <translation>Guardar en esta carpeta</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>¿Quiere abrir la carpeta donde están guardados estos archivos de ejemplo (para verlos antes de trabajar con ellos)?</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Stamps read with an assumption:</source>
        <translation>Marcas de tiempo leídas con una suposición:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Sets the Join menu&apos;s choices back to their defaults.</source>
        <translation>Restablece los valores predeterminados de las opciones del menú «Unir».</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Load Sample Files</source>
        <translation>Cargar los ejemplos</translation>
    </message>
    <message>
        <source>One File After Another</source>
        <translation>Archivos uno tras otro</translation>
    </message>
    <message>
        <source>Files Side by Side</source>
        <translation>Archivos lado a lado</translation>
    </message>
    <message>
        <source>Entries Merged by Time</source>
        <translation>Entradas intercaladas por fecha y hora</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Custom, as Typed</source>
        <translation>Propio, tal como se escribió</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Reset These Choices</source>
        <translation>Restablecer estas opciones</translation>
    </message>
    <message>
        <source>Varrowby %1<byte value="xd"/><byte value="xd"/>Joins log or text files into one: one after another, side by side, or their entries in time order.<byte value="xd"/><byte value="xd"/>The manual: Help, Manual; in a terminal, “man varrowby” or “varrowby --help”.</source>
        <translation>Varrowby %1<byte value="xd"/><byte value="xd"/>Une archivos de log o de texto en uno solo: uno tras otro, lado a lado, o sus entradas en orden cronológico.<byte value="xd"/><byte value="xd"/>El manual: Ayuda, Manual; en un terminal, «man varrowby» o «varrowby --help».</translation>
    </message>
    <message>
        <source>The time window left out 1 entry.</source>
        <translation>El intervalo elegido ha dejado fuera 1 entrada.</translation>
    </message>
    <message>
        <source>The time window left out %1 entries.</source>
        <translation>El intervalo elegido ha dejado fuera %1 entradas.</translation>
    </message>
    <message>
        <source>Add Remote Files…</source>
        <translation>Añadir archivos remotos…</translation>
    </message>
    <message>
        <source>Add Remote Files</source>
        <translation>Añadir archivos remotos</translation>
    </message>
    <message>
        <source>Files on other machines, as HOST:PATH (web1:/var/log/syslog), separated by blanks. A pattern (web1:/var/log/syslog*) is expanded there. They are read through ssh, with your own keys and configuration.</source>
        <translation>Archivos en otras máquinas, como HOST:RUTA (web1:/var/log/syslog), separados por espacios. Un patrón (web1:/var/log/syslog*) se expande allí. Se leen mediante ssh, con sus propias claves y configuración.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not HOST:PATH.</source>
        <translation>«%1» no es HOST:RUTA.</translation>
    </message>
    <message>
        <source>These were not added:</source>
        <translation>No se añadieron:</translation>
    </message>
    <message>
        <source>Receiving: </source>
        <translation>Recibiendo: </translation>
    </message>
</context>
</TS>
