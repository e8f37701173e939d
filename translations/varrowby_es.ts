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
        <translation>Solo entradas entre (hasta)</translation>
    </message>
    <message>
        <source>Only Entries Between (from)</source>
        <translation>Solo entradas entre (desde)</translation>
    </message>
    <message>
        <source>A file name may be at most 255 bytes long.</source>
        <translation>Un nombre de archivo puede tener como máximo 255 bytes.</translation>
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
        <translation>Indique un nombre de archivo para el resultado.</translation>
    </message>
    <message>
        <source>A file name cannot hold &apos;/&apos;; the folder is chosen below.</source>
        <translation>Un nombre de archivo no puede contener «/»; la carpeta se elige en la parte inferior de la ventana.</translation>
    </message>
    <message>
        <source>Only the entries from this date and time, and before that one, are joined when merging by time. Leave a field empty for no bound.<byte value="xd"/><byte value="xd"/>Write a date (2026-12-13), or a date and time (2026-12-13 10:15, 2026-12-13T10:15:30.5); local time, or with Z or an offset (+01:00); or counted back from now: now, today, yesterday, -1h, -30min, -2d.</source>
        <translation>Al mezclar por hora, solo se unen las entradas desde este momento y anteriores a aquel. Un campo vacío no pone límite.<byte value="xd"/><byte value="xd"/>Escriba una fecha (2026-12-13) o una fecha y hora (2026-12-13 10:15, 2026-12-13T10:15:30.5): hora local, o con Z o un desfase (+01:00); o contando hacia atrás desde ahora: now, today, yesterday, -1h, -30min, -2d.</translation>
    </message>
    <message>
        <source>The first time must be before the second.</source>
        <translation>La primera hora debe ser anterior a la segunda.</translation>
    </message>
    <message>
        <source>Name of the file the join writes in the output folder:</source>
        <translation>Nombre del archivo que se escribe en la carpeta de resultados:</translation>
    </message>
    <message>
        <source>A pattern for stamps the merge by time does not recognise by itself, for example %d|%m|%Y at %Hh%Mm%S. A single blank goes back to the recognised forms.<byte value="xd"/><byte value="xd"/>%Y year, %y two-digit year, %m month, %d day, %e day padded with a blank, %b month name, %a weekday name, %H hour, %M minute, %S second, %f fraction, %z offset, %Z zone name, %s seconds since 1970, %j day of the year, %% a percent sign; a blank matches one or more blanks.</source>
        <translation>Un patrón para marcas de tiempo que la mezcla por hora no reconoce por sí sola, por ejemplo %d|%m|%Y at %Hh%Mm%S. Un solo espacio vuelve a las formas reconocidas.<byte value="xd"/><byte value="xd"/>%Y año, %y año con dos cifras, %m mes, %d día, %e día completado con un espacio, %b nombre del mes, %a día de la semana, %H hora, %M minuto, %S segundo, %f fracción, %z desfase, %Z nombre de la zona, %s segundos desde 1970, %j día del año, %% signo de porcentaje; un espacio equivale a uno o más espacios.</translation>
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
        <source>Until:</source>
        <translation>Hasta:</translation>
    </message>
</context>
<context>
    <name>varrowby</name>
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
        <source>stamps read as %1 … %2, more than a year from the file&apos;s last change (%3); %4 if this is wrong</source>
        <translation>marcas leídas como %1 … %2, a más de un año del último cambio del archivo (%3); si no es correcto: %4</translation>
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
        <translation>Empezar a unir</translation>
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
        <translation>Añadir registros</translation>
    </message>
    <message>
        <source>Add All Log Files In Folder</source>
        <translation>Todos los registros de una carpeta</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Cargar archivos de ejemplo</translation>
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
        <translation> En paralelo (izquierda y derecha)</translation>
    </message>
    <message>
        <source> Merge log entries by time</source>
        <translation> Mezclar entradas por hora</translation>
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
        <translation>Separador: espacio</translation>
    </message>
    <message>
        <source>Comma separating character</source>
        <translation>Separador: coma</translation>
    </message>
    <message>
        <source>Custom separating character(s):</source>
        <translation>Separador propio:</translation>
    </message>
    <message>
        <source>Tab separating character</source>
        <translation>Separador: tabulador</translation>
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
        <translation>Añadir registros…</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Add All…</source>
        <translation>Todos los de una carpeta…</translation>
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
        <translation>Solo entradas entre…</translation>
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
        <translation>Solo entradas entre</translation>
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
        <source>Varrowby %1<byte value="xd"/><byte value="xd"/>Joins log or text files into one: one after another, side by side, or their entries in time order.</source>
        <translation>Varrowby %1<byte value="xd"/><byte value="xd"/>Une archivos de registro o de texto en uno solo: uno tras otro, en paralelo o con sus entradas en orden cronológico.</translation>
    </message>
    <message>
        <source>Log File(s)</source>
        <translation>Archivo(s) de registro</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Ha seleccionado demasiados archivos.<byte value="xd"/><byte value="xd"/>Añádalos con el botón «Todos los registros de una carpeta».</translation>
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
        <translation>Registros (*.log);;Todos los archivos (*)</translation>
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
        <translation>No se pudo leer %1 de %2 archivos y se ha omitido.</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be read and were left out.</source>
        <translation>No se pudieron leer %1 de %2 archivos y se han omitido.</translation>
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
        <source>set a Timestamp Pattern</source>
        <translation>defina un patrón de marca de tiempo</translation>
    </message>
    <message>
        <source>Stamps read with an assumption:</source>
        <translation>Marcas de tiempo leídas con una suposición:</translation>
    </message>
</context>
</TS>
