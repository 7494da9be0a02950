<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
    <context>
        <name>AboutDialog</name>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Data collection</source>
            <translation>Recopilación de datos</translation>
        </message>
        <message>
            <source>Legal notices</source>
            <translation>Avisos legales</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Versión</translation>
        </message>
        <message>
            <source>Copyright © Solvane. All rights reserved.</source>
            <translation>Copyright © Solvane. Todos los derechos reservados.</translation>
        </message>
        <message>
            <source>Solvane and Optidesk are trademarks of Solvane.</source>
            <translation>Solvane y Optidesk son marcas comerciales de Solvane.</translation>
        </message>
    </context>
    <context>
        <name>BookletTab</name>
        <message>
            <source>Booklet</source>
            <translation>Folleto</translation>
        </message>
        <message>
            <source>Booklet fold</source>
            <translation>Plegado de folleto</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Diseño</translation>
        </message>
        <message>
            <source>Left edge binding</source>
            <translation>Encuadernación izquierda</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desactivado</translation>
        </message>
        <message>
            <source>Right edge binding</source>
            <translation>Encuadernación derecha</translation>
        </message>
    </context>
    <context>
        <name>CaptionMark</name>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <translation>Error: %1</translation>
        </message>
        <message>
            <source>%1 (error)</source>
            <translation>%1 (error)</translation>
        </message>
    </context>
    <context>
        <name>ComboBoxEx</name>
        <message>
            <source>Off</source>
            <translation>Desactivado</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Activado</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Unknown queue: %1</source>
            <translation>Cola desconocida: %1</translation>
        </message>
        <message>
            <source>The printer description of %1 cannot be read.</source>
            <translation>No se puede leer la descripción de impresora de %1.</translation>
        </message>
        <message>
            <source>The print system cannot be reached.</source>
            <translation>No se puede acceder al sistema de impresión.</translation>
        </message>
        <message>
            <source>No printer queues of the maker.</source>
            <translation>No hay colas de impresión del fabricante.</translation>
        </message>
        <message>
            <source>set</source>
            <translation>definido</translation>
        </message>
        <message>
            <source>not set</source>
            <translation>no definido</translation>
        </message>
        <message>
            <source>Queue %1 (%2)</source>
            <translation>Cola %1 (%2)</translation>
        </message>
        <message>
            <source>Current: %1</source>
            <translation>Actual: %1</translation>
        </message>
        <message>
            <source>none</source>
            <translation>ninguno</translation>
        </message>
        <message>
            <source>Printer default: %1</source>
            <translation>Predeterminado de la impresora: %1</translation>
        </message>
        <message>
            <source>Choices: %1</source>
            <translation>Valores: %1</translation>
        </message>
        <message>
            <source>Other settings:</source>
            <translation>Otros ajustes:</translation>
        </message>
        <message>
            <source>Unknown option for %1: %2</source>
            <translation>Opción desconocida para %1: %2</translation>
        </message>
        <message>
            <source>%1 is an installed option of the printer; change it in the window.</source>
            <translation>%1 es una opción instalada de la impresora; cámbiela en la ventana.</translation>
        </message>
        <message>
            <source>Unknown choice for %1: %2 (choices: %3)</source>
            <translation>Valor desconocido para %1: %2 (valores: %3)</translation>
        </message>
        <message>
            <source>%1=%2 is not possible: %3</source>
            <translation>%1=%2 no es posible: %3</translation>
        </message>
        <message>
            <source>Nothing was changed.</source>
            <translation>No se ha cambiado nada.</translation>
        </message>
        <message>
            <source>Not a possible profile name: %1</source>
            <translation>Nombre de perfil no válido: %1</translation>
        </message>
        <message>
            <source>Unknown profile: %1</source>
            <translation>Perfil desconocido: %1</translation>
        </message>
        <message>
            <source>The file cannot be read: %1</source>
            <translation>No se puede leer el archivo: %1</translation>
        </message>
        <message>
            <source>The file is too large: %1 (at most %2 bytes)</source>
            <translation>El archivo es demasiado grande: %1 (como máximo %2 bytes)</translation>
        </message>
        <message>
            <source>Not a profile file: %1</source>
            <translation>No es un archivo de perfil: %1</translation>
        </message>
        <message>
            <source>%1 exists already; add --replace to replace it.</source>
            <translation>%1 ya existe; añada --replace para sustituirlo.</translation>
        </message>
        <message>
            <source>%1 is taken by something that is not a profile.</source>
            <translation>%1 está ocupado por algo que no es un perfil.</translation>
        </message>
        <message>
            <source>There are %1 profiles already, the most there can be.</source>
            <translation>Ya hay %1 perfiles, el máximo posible.</translation>
        </message>
        <message>
            <source>The file could not be written: %1</source>
            <translation>No se ha podido escribir el archivo: %1</translation>
        </message>
        <message>
            <source>The profile %1 was saved for %2, but %3 is a %4; add --force to apply it anyway.</source>
            <translation>El perfil %1 se guardó para %2, pero %3 es una %4; añada --force para aplicarlo de todos modos.</translation>
        </message>
        <message>
            <source>an unknown model</source>
            <translation>un modelo desconocido</translation>
        </message>
        <message>
            <source>Profile %1 applied to %2.</source>
            <translation>Perfil %1 aplicado a %2.</translation>
        </message>
        <message>
            <source>Profile %1 written to %2.</source>
            <translation>Perfil %1 escrito en %2.</translation>
        </message>
        <message>
            <source>A profile named %1 exists already; add --replace to replace it.</source>
            <translation>Ya existe un perfil llamado %1; añada --replace para sustituirlo.</translation>
        </message>
        <message>
            <source>Profile %1 imported.</source>
            <translation>Perfil %1 importado.</translation>
        </message>
        <message>
            <source>Run &quot;%1 --help&quot; for the usage.</source>
            <translation>Ejecute &quot;%1 --help&quot; para ver el uso.</translation>
        </message>
        <message>
            <source>Opens the window.</source>
            <translation>Abre la ventana.</translation>
        </message>
        <message>
            <source>Lists the maker&apos;s printer queues: name, state and device URI.</source>
            <translation>Enumera las colas de impresión del fabricante: nombre, estado y URI del dispositivo.</translation>
        </message>
        <message>
            <source>Shows every option of the queue: the current choice, the printer default, the choices, and why a choice is not available now.</source>
            <translation>Muestra cada opción de la cola: el valor actual, el predeterminado de la impresora, los valores posibles y por qué un valor no está disponible ahora.</translation>
        </message>
        <message>
            <source>Changes the queue&apos;s settings as Apply does in the window; refuses unknown options and choices and combinations the printer forbids, and then changes nothing.</source>
            <translation>Cambia los ajustes de la cola como lo hace Aplicar en la ventana; rechaza opciones y valores desconocidos y las combinaciones que la impresora prohíbe, y en ese caso no cambia nada.</translation>
        </message>
        <message>
            <source>Applies a saved profile to the queue; a profile of another printer model only with --force.</source>
            <translation>Aplica un perfil guardado a la cola; un perfil de otro modelo de impresora solo con --force.</translation>
        </message>
        <message>
            <source>Copies a profile into a file; an existing file only with --replace.</source>
            <translation>Copia un perfil en un archivo; un archivo existente solo con --replace.</translation>
        </message>
        <message>
            <source>Adds the profile of a file, named after the file; an existing profile only with --replace.</source>
            <translation>Añade el perfil de un archivo, con el nombre del archivo; un perfil existente solo con --replace.</translation>
        </message>
        <message>
            <source>Records the answer to the usage data question.</source>
            <translation>Registra la respuesta a la pregunta sobre los datos de uso.</translation>
        </message>
        <message>
            <source>Shows this help.</source>
            <translation>Muestra esta ayuda.</translation>
        </message>
        <message>
            <source>Usage:</source>
            <translation>Uso:</translation>
        </message>
        <message>
            <source>--json prints listings and results as JSON.</source>
            <translation>--json muestra listas y resultados en JSON.</translation>
        </message>
        <message>
            <source>Exit status: 0 done, 1 refused (the reason on standard error), 2 wrong usage.</source>
            <translation>Estado de salida: 0 hecho, 1 rechazado (el motivo en la salida de error), 2 uso incorrecto.</translation>
        </message>
        <message>
            <source>%1 is given twice.</source>
            <translation>%1 se indica dos veces.</translation>
        </message>
        <message>
            <source>%1 needs a value.</source>
            <translation>%1 necesita un valor.</translation>
        </message>
        <message>
            <source>Only one command at a time: %1 and %2.</source>
            <translation>Solo un comando a la vez: %1 y %2.</translation>
        </message>
        <message>
            <source>Unknown argument: %1</source>
            <translation>Argumento desconocido: %1</translation>
        </message>
        <message>
            <source>No command given.</source>
            <translation>No se ha indicado ningún comando.</translation>
        </message>
        <message>
            <source>%1 does not go with %2.</source>
            <translation>%1 no se usa con %2.</translation>
        </message>
        <message>
            <source>Wrong number of arguments: %1</source>
            <translation>Número de argumentos incorrecto: %1</translation>
        </message>
        <message>
            <source>%1 needs %2.</source>
            <translation>%1 necesita %2.</translation>
        </message>
        <message>
            <source>An argument is empty.</source>
            <translation>Un argumento está vacío.</translation>
        </message>
        <message>
            <source>Not a KEY=VALUE pair: %1</source>
            <translation>No es un par KEY=VALUE: %1</translation>
        </message>
    </context>
    <context>
        <name>FinishingTab</name>
        <message>
            <source>Bi-Fold</source>
            <translation>Plegado por la mitad</translation>
        </message>
        <message>
            <source>Direction of fold</source>
            <translation>Sentido del pliegue</translation>
        </message>
        <message>
            <source>Engineering Fold</source>
            <translation>Plegado de planos</translation>
        </message>
        <message>
            <source>Finishing</source>
            <translation>Acabado</translation>
        </message>
        <message>
            <source>Number of sheets</source>
            <translation>Número de hojas</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desactivado</translation>
        </message>
        <message>
            <source>Offset jobs</source>
            <translation>Desplazar trabajos</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Activado</translation>
        </message>
        <message>
            <source>Print side</source>
            <translation>Cara de impresión</translation>
        </message>
        <message>
            <source>Punch</source>
            <translation>Perforación</translation>
        </message>
        <message>
            <source>Punch Method:</source>
            <translation>Método de perforación:</translation>
        </message>
        <message>
            <source>Rotate copies</source>
            <translation>Girar copias</translation>
        </message>
        <message>
            <source>Separation</source>
            <translation>Separación</translation>
        </message>
        <message>
            <source>Staple location:</source>
            <translation>Posición de grapas:</translation>
        </message>
        <message>
            <source>Staple method</source>
            <translation>Método de grapado</translation>
        </message>
        <message>
            <source>Staple:</source>
            <translation>Grapado:</translation>
        </message>
        <message>
            <source>Tri-Fold</source>
            <translation>Plegado en tres</translation>
        </message>
        <message>
            <source>Z-Fold</source>
            <translation>Plegado en Z</translation>
        </message>
    </context>
    <context>
        <name>GWLTab</name>
        <message>
            <source>Cancel printing</source>
            <translation>Cancelar la impresión</translation>
        </message>
        <message>
            <source>Continue printing</source>
            <translation>Continuar la impresión</translation>
        </message>
        <message>
            <source>Credentials and policies will be checked again during printing.</source>
            <translation>Las credenciales y las directivas se volverán a comprobar durante la impresión.</translation>
        </message>
        <message>
            <source>Login failed. The user name or password you entered is incorrect.</source>
            <translation>Error de inicio de sesión. El nombre de usuario o la contraseña introducidos no son correctos.</translation>
        </message>
        <message>
            <source>Login user name</source>
            <translation>Nombre de usuario de inicio de sesión</translation>
        </message>
        <message>
            <source>No notifications for policy conflicts</source>
            <translation>Sin avisos de conflictos de directivas</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desactivado</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Activado</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Puerto</translation>
        </message>
        <message>
            <source>SHA-256 fingerprint:</source>
            <translation>Huella digital SHA-256:</translation>
        </message>
        <message>
            <source>Server</source>
            <translation>Servidor</translation>
        </message>
        <message>
            <source>Server and user credentials have been authenticated and policies have been applied.</source>
            <translation>El servidor y las credenciales del usuario se han autenticado y se han aplicado las directivas.</translation>
        </message>
        <message>
            <source>Server, Port, and Login user information must be filled out.</source>
            <translation>Se deben rellenar el servidor, el puerto y los datos del usuario de inicio de sesión.</translation>
        </message>
        <message>
            <source>The certificate of %1 has changed since you trusted it.</source>
            <translation>El certificado de %1 ha cambiado desde que le dio su confianza.</translation>
        </message>
        <message>
            <source>The system does not trust the certificate of %1.</source>
            <translation>El sistema no confía en el certificado de %1.</translation>
        </message>
        <message>
            <source>Trust this certificate for this server and port? Compare the fingerprint with the one your administrator gave you.</source>
            <translation>¿Confiar en este certificado para este servidor y este puerto? Compare la huella digital con la que le ha facilitado su administrador.</translation>
        </message>
        <message>
            <source>Unable to connect to the server.</source>
            <translation>No se puede conectar con el servidor.</translation>
        </message>
        <message>
            <source>Verify</source>
            <translation>Verificar</translation>
        </message>
        <message>
            <source>You do not have permission to print.</source>
            <translation>No tiene permiso para imprimir.</translation>
        </message>
        <message>
            <source>You must click Verify after making changes.</source>
            <translation>Debe hacer clic en Verificar después de realizar cambios.</translation>
        </message>
        <message>
            <source>The certificate of %1 cannot be trusted.</source>
            <translation>No se puede confiar en el certificado de %1.</translation>
        </message>
        <message>
            <source>The certificate has expired.</source>
            <translation>El certificado ha caducado.</translation>
        </message>
        <message>
            <source>The certificate is not valid yet.</source>
            <translation>El certificado todavía no es válido.</translation>
        </message>
        <message>
            <source>The certificate was issued for another host name.</source>
            <translation>El certificado se emitió para otro nombre de host.</translation>
        </message>
        <message>
            <source>The certificate is self-signed.</source>
            <translation>El certificado está autofirmado.</translation>
        </message>
        <message>
            <source>The certificate was issued by an authority the system does not know.</source>
            <translation>El certificado lo emitió una autoridad que el sistema no conoce.</translation>
        </message>
        <message>
            <source>The certificate is not valid.</source>
            <translation>El certificado no es válido.</translation>
        </message>
    </context>
    <context>
        <name>GeneralTab</name>
        <message>
            <source>Basic</source>
            <translation>Básico</translation>
        </message>
        <message>
            <source>Black &amp; white</source>
            <translation>Blanco y negro</translation>
        </message>
        <message>
            <source>Collate</source>
            <translation>Intercalar</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Duplex</source>
            <translation>Dúplex</translation>
        </message>
        <message>
            <source>Full color</source>
            <translation>Todo color</translation>
        </message>
        <message>
            <source>Long edge</source>
            <translation>Borde largo</translation>
        </message>
        <message>
            <source>Media size</source>
            <translation>Tamaño del papel</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Tipo de soporte</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desactivado</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Activado</translation>
        </message>
        <message>
            <source>Print size</source>
            <translation>Tamaño de impresión</translation>
        </message>
        <message>
            <source>Short edge</source>
            <translation>Borde corto</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Origen</translation>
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
            <translation>Ajuste</translation>
        </message>
        <message>
            <source>Black &amp; white</source>
            <translation>Blanco y negro</translation>
        </message>
        <message>
            <source>CIE optimization</source>
            <translation>Optimización CIE</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Color conversion</source>
            <translation>Conversión de color</translation>
        </message>
        <message>
            <source>Color reproduction</source>
            <translation>Reproducción del color</translation>
        </message>
        <message>
            <source>Full color</source>
            <translation>Todo color</translation>
        </message>
        <message>
            <source>Gloss mode</source>
            <translation>Modo brillo</translation>
        </message>
        <message>
            <source>Halftone screen</source>
            <translation>Trama de semitonos</translation>
        </message>
        <message>
            <source>Imaging</source>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>KIR</source>
            <translation>Suavizado KIR</translation>
        </message>
        <message>
            <source>Moire Prevention</source>
            <translation>Prevención de muaré</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desactivado</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Activado</translation>
        </message>
        <message>
            <source>Print grays with black toner</source>
            <translation>Imprimir grises con tóner negro</translation>
        </message>
        <message>
            <source>Print quality</source>
            <translation>Calidad de impresión</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolución</translation>
        </message>
        <message>
            <source>Settings...</source>
            <translation>Configuración...</translation>
        </message>
        <message>
            <source>This printer&apos;s driver does not take adjustments.</source>
            <translation>El controlador de esta impresora no admite ajustes.</translation>
        </message>
        <message>
            <source>TonerLite</source>
            <translation>Ahorro de tóner</translation>
        </message>
        <message>
            <source>Trapping</source>
            <translation>Reventado</translation>
        </message>
        <message>
            <source>Saving level</source>
            <translation>Nivel de ahorro</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Job</source>
            <translation>Trabajo</translation>
        </message>
        <message>
            <source>Job settings</source>
            <translation>Ajustes del trabajo</translation>
        </message>
        <message>
            <source>Job storage:</source>
            <translation>Almacenamiento de trabajos:</translation>
        </message>
        <message>
            <source>Access code</source>
            <translation>Código de acceso</translation>
        </message>
        <message>
            <source>Box number</source>
            <translation>Número de buzón</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Job accounting</source>
            <translation>Contabilidad de trabajos</translation>
        </message>
        <message>
            <source>Account ID List</source>
            <translation>Lista de ID de cuenta</translation>
        </message>
        <message>
            <source>User Login</source>
            <translation>Inicio de sesión de usuario</translation>
        </message>
        <message>
            <source>User login</source>
            <translation>Inicio de sesión de usuario</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nombre:</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Contraseña:</translation>
        </message>
        <message>
            <source>Job name</source>
            <translation>Nombre del trabajo</translation>
        </message>
        <message>
            <source>Overwrite job name:</source>
            <translation>Sobrescribir nombre\ndel trabajo:</translation>
        </message>
        <message>
            <source>Job e-mail notification</source>
            <translation>Notificación del trabajo\npor correo electrónico</translation>
        </message>
        <message>
            <source>Application defined</source>
            <translation>Definido por la aplicación</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>Use job name + date and time</source>
            <translation>Nombre + fecha y hora</translation>
        </message>
        <message>
            <source>Replace existing file</source>
            <translation>Reemplazar el archivo</translation>
        </message>
        <message>
            <source>Use specific account ID</source>
            <translation>Indicar un ID de cuenta</translation>
        </message>
        <message>
            <source>Select account ID</source>
            <translation>Seleccionar ID de cuenta</translation>
        </message>
        <message>
            <source>Account ID</source>
            <translation>ID de cuenta</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nuevo</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Account ID:</source>
            <translation>ID de cuenta:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Descripción:</translation>
        </message>
        <message>
            <source>Private print</source>
            <translation>Impresión privada</translation>
        </message>
        <message>
            <source>Custom box</source>
            <translation>Buzón personalizado</translation>
        </message>
        <message>
            <source>Proof and hold</source>
            <translation>Prueba y retención</translation>
        </message>
        <message>
            <source>Job storage</source>
            <translation>Almacenamiento de trabajos</translation>
        </message>
        <message>
            <source>Access code must be 4 numbers in length.</source>
            <translation>El código de acceso debe tener 4 dígitos.</translation>
        </message>
        <message>
            <source>Enter a custom box number between 1 and 1000.</source>
            <translation>Introduzca un número de buzón entre 1 y 1000.</translation>
        </message>
        <message>
            <source>Enter the e-mail address in a valid format.</source>
            <translation>Introduzca la dirección de correo electrónico en un formato válido.</translation>
        </message>
        <message>
            <source>For example: </source>
            <translation>Por ejemplo: </translation>
        </message>
        <message>
            <source>Value cannot contain the double quote (&quot;) character.</source>
            <translation>El valor no puede contener comillas dobles (&quot;).</translation>
        </message>
        <message>
            <source>Enter a valid e-mail address.</source>
            <translation>Introduzca una dirección de correo electrónico válida.</translation>
        </message>
        <message>
            <source>E-mail address cannot contain any spaces.</source>
            <translation>La dirección de correo electrónico no puede contener espacios.</translation>
        </message>
        <message>
            <source>E-mail address should use only ASCII characters.</source>
            <translation>La dirección de correo electrónico solo debe contener caracteres ASCII.</translation>
        </message>
        <message>
            <source>The custom job name field requires a name within a 128 character limit.</source>
            <translation>El campo del nombre de trabajo personalizado requiere un nombre de 128 caracteres como máximo.</translation>
        </message>
        <message>
            <source>Account ID must be 1 to 8 numbers in length</source>
            <translation>El ID de cuenta debe tener de 1 a 8 dígitos</translation>
        </message>
        <message>
            <source>You must add an account ID to the list.</source>
            <translation>Debe añadir un ID de cuenta a la lista.</translation>
        </message>
        <message>
            <source>User name must be at least one character long.</source>
            <translation>El nombre de usuario debe tener al menos un carácter.</translation>
        </message>
        <message>
            <source>Job name:</source>
            <translation>Nombre del trabajo:</translation>
        </message>
        <message>
            <source>Access code:</source>
            <translation>Código de acceso:</translation>
        </message>
        <message>
            <source>New Account ID</source>
            <translation>Nuevo ID de cuenta</translation>
        </message>
        <message>
            <source>Edit Account ID</source>
            <translation>Editar ID de cuenta</translation>
        </message>
        <message>
            <source>Account ID Error</source>
            <translation>Error de ID de cuenta</translation>
        </message>
        <message>
            <source>This Account ID already exists.</source>
            <translation>Este ID de cuenta ya existe.</translation>
        </message>
        <message>
            <source>Custom job name:</source>
            <translation>Nombre personalizado:</translation>
        </message>
    </context>
    <context>
        <name>LicenseDialog</name>
        <message>
            <source>Legal Notices</source>
            <translation>Avisos legales</translation>
        </message>
    </context>
    <context>
        <name>PasswordPrompt</name>
        <message>
            <source>Could not authorize.</source>
            <translation>No se pudo autorizar.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Password Prompt</source>
            <translation>Solicitud de contraseña</translation>
        </message>
        <message>
            <source>Please enter the root password.</source>
            <translation>Introduzca la contraseña de root.</translation>
        </message>
    </context>
    <context>
        <name>PrinterTab</name>
        <message>
            <source>Printer</source>
            <translation>Impresora</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Impresoras</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Installed options</source>
            <translation>Opciones instaladas</translation>
        </message>
        <message>
            <source>Root access is required to make changes to installable options</source>
            <translation>Se requiere acceso root para cambiar las opciones instalables</translation>
        </message>
    </context>
    <context>
        <name>ProfileDialog</name>
        <message>
            <source>Printer model</source>
            <translation>Modelo de impresora</translation>
        </message>
        <message>
            <source>%1 (not installed)</source>
            <translation>%1 (no instalado)</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Desconocido</translation>
        </message>
        <message>
            <source>Delete Profile</source>
            <translation>Eliminar perfil</translation>
        </message>
        <message>
            <source>The profile could not be deleted.</source>
            <translation>No se pudo eliminar el perfil.</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>Perfiles</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Elemento</translation>
        </message>
        <message>
            <source>Detail</source>
            <translation>Detalle</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Edit...</source>
            <translation>Editar...</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Aplicar</translation>
        </message>
        <message>
            <source>Save Profiles</source>
            <translation>Guardar perfiles</translation>
        </message>
        <message>
            <source>Select profile:</source>
            <translation>Seleccione un perfil:</translation>
        </message>
        <message>
            <source>Factory Default</source>
            <translation>Valor predeterminado de fábrica</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Activado</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desactivado</translation>
        </message>
        <message>
            <source>Private print</source>
            <translation>Impresión privada</translation>
        </message>
        <message>
            <source>Custom box</source>
            <translation>Buzón personalizado</translation>
        </message>
        <message>
            <source>Custom watermark</source>
            <translation>Marca de agua personalizada</translation>
        </message>
        <message>
            <source>Black &amp; white</source>
            <translation>Blanco y negro</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>Básico</translation>
        </message>
        <message>
            <source>Print size</source>
            <translation>Tamaño de impresión</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Tipo de soporte</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Origen</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Collate</source>
            <translation>Intercalar</translation>
        </message>
        <message>
            <source>Duplex</source>
            <translation>Dúplex</translation>
        </message>
        <message>
            <source>Imaging</source>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>Trapping</source>
            <translation>Reventado</translation>
        </message>
        <message>
            <source>Gloss mode</source>
            <translation>Modo brillo</translation>
        </message>
        <message>
            <source>CIE optimization</source>
            <translation>Optimización CIE</translation>
        </message>
        <message>
            <source>Halftone screen</source>
            <translation>Trama de semitonos</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolución</translation>
        </message>
        <message>
            <source>TonerLite</source>
            <translation>Ahorro de tóner</translation>
        </message>
        <message>
            <source>HSL/Color Balance</source>
            <translation>HSL/Equilibrio de color</translation>
        </message>
        <message>
            <source>Color adjustment</source>
            <translation>Ajuste de color</translation>
        </message>
        <message>
            <source>Monochrome adjustment</source>
            <translation>Ajuste monocromo</translation>
        </message>
        <message>
            <source>Color mode</source>
            <translation>Modo de color</translation>
        </message>
        <message>
            <source>Color reproduction</source>
            <translation>Reproducción del color</translation>
        </message>
        <message>
            <source>Color conversion</source>
            <translation>Conversión de color</translation>
        </message>
        <message>
            <source>KIR</source>
            <translation>Suavizado KIR</translation>
        </message>
        <message>
            <source>Print grays with black toner</source>
            <translation>Imprimir grises con tóner negro</translation>
        </message>
        <message>
            <source>Moire Prevention</source>
            <translation>Prevención de muaré</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Diseño</translation>
        </message>
        <message>
            <source>Booklet</source>
            <translation>Folleto</translation>
        </message>
        <message>
            <source>Finishing</source>
            <translation>Acabado</translation>
        </message>
        <message>
            <source>Separation</source>
            <translation>Separación</translation>
        </message>
        <message>
            <source>Folding mode</source>
            <translation>Modo de plegado</translation>
        </message>
        <message>
            <source>Folding side</source>
            <translation>Lado de plegado</translation>
        </message>
        <message>
            <source>Folding direction</source>
            <translation>Dirección de plegado</translation>
        </message>
        <message>
            <source>Folding method</source>
            <translation>Método de plegado</translation>
        </message>
        <message>
            <source>Bi-Folding side</source>
            <translation>Lado del plegado por la mitad</translation>
        </message>
        <message>
            <source>Bi-Fold folding method</source>
            <translation>Método del plegado por la mitad</translation>
        </message>
        <message>
            <source>Staple</source>
            <translation>Grapado</translation>
        </message>
        <message>
            <source>Staple method</source>
            <translation>Método de grapado</translation>
        </message>
        <message>
            <source>Punch</source>
            <translation>Perforado</translation>
        </message>
        <message>
            <source>Job</source>
            <translation>Trabajo</translation>
        </message>
        <message>
            <source>Job settings</source>
            <translation>Ajustes del trabajo</translation>
        </message>
        <message>
            <source>Job accounting</source>
            <translation>Contabilidad de trabajos</translation>
        </message>
        <message>
            <source>Job name</source>
            <translation>Nombre del trabajo</translation>
        </message>
        <message>
            <source>Job e-mail notification</source>
            <translation>Notificación del trabajo por correo electrónico</translation>
        </message>
        <message>
            <source>User login</source>
            <translation>Inicio de sesión del usuario</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>Marca de agua</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Publishing</source>
            <translation>Publicación</translation>
        </message>
        <message>
            <source>Cover mode</source>
            <translation>Modo de portada</translation>
        </message>
        <message>
            <source>Page insert</source>
            <translation>Inserción de páginas</translation>
        </message>
        <message>
            <source>Transparency interleaving</source>
            <translation>Intercalado de transparencias</translation>
        </message>
    </context>
    <context>
        <name>ProfileEditDialog</name>
        <message>
            <source>Edit Profile</source>
            <translation>Editar perfil</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nombre:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Descripción:</translation>
        </message>
        <message>
            <source>The profile could not be changed.</source>
            <translation>No se pudo modificar el perfil.</translation>
        </message>
    </context>
    <context>
        <name>ProfileSaveDialog</name>
        <message>
            <source>Save Profile</source>
            <translation>Guardar perfil</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nombre:</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>The profile could not be added. A maximum profile count of 25 has been reached.</source>
            <translation>No se pudo añadir el perfil. Se ha alcanzado el número máximo de 25 perfiles.</translation>
        </message>
        <message>
            <source>This name is reserved</source>
            <translation>Este nombre está reservado</translation>
        </message>
        <message>
            <source>You must enter a profile name</source>
            <translation>Debe introducir un nombre de perfil</translation>
        </message>
        <message>
            <source>The profile could not be saved.</source>
            <translation>No se pudo guardar el perfil.</translation>
        </message>
    </context>
    <context>
        <name>PublishingTab</name>
        <message>
            <source>Back</source>
            <translation>Posterior</translation>
        </message>
        <message>
            <source>Cover mode</source>
            <translation>Modo de portada</translation>
        </message>
        <message>
            <source>Cover mode:</source>
            <translation>Modo de portada:</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Anterior</translation>
        </message>
        <message>
            <source>Front and back</source>
            <translation>Anterior y posterior</translation>
        </message>
        <message>
            <source>Insert before pages:</source>
            <translation>Antes de las páginas:</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>Interior</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>Exterior</translation>
        </message>
        <message>
            <source>Page insert</source>
            <translation>Inserción de páginas</translation>
        </message>
        <message>
            <source>Page insert:</source>
            <translation>Inserción de páginas:</translation>
        </message>
        <message>
            <source>Paper source for back cover:</source>
            <translation>Origen del papel de la contraportada:</translation>
        </message>
        <message>
            <source>Paper source for backing:</source>
            <translation>Origen del papel de las hojas de soporte:</translation>
        </message>
        <message>
            <source>Paper source for front cover:</source>
            <translation>Origen del papel de la portada:</translation>
        </message>
        <message>
            <source>Paper source for page:</source>
            <translation>Origen del papel de las páginas insertadas:</translation>
        </message>
        <message>
            <source>Please enter your specified pages.</source>
            <translation>Introduzca las páginas que desee.</translation>
        </message>
        <message>
            <source>Please type a page range.</source>
            <translation>Escriba un intervalo de páginas.</translation>
        </message>
        <message>
            <source>Print onto back</source>
            <translation>Imprimir en el reverso</translation>
        </message>
        <message>
            <source>Print onto backing</source>
            <translation>Imprimir en el soporte</translation>
        </message>
        <message>
            <source>Print onto front</source>
            <translation>Imprimir en el anverso</translation>
        </message>
        <message>
            <source>Print onto:</source>
            <translation>Imprimir en:</translation>
        </message>
        <message>
            <source>Publishing</source>
            <translation>Publicación</translation>
        </message>
        <message>
            <source>Transparency interleaving</source>
            <translation>Intercalado de transparencias</translation>
        </message>
        <message>
            <source>Transparency interleaving:</source>
            <translation>Intercalado de transparencias:</translation>
        </message>
        <message>
            <source>You can only enter page numbers between 2 and 511</source>
            <translation>Solo puede introducir números de página entre 2 y 511</translation>
        </message>
        <message>
            <source>You can only enter page numbers between 3 and 511</source>
            <translation>Solo puede introducir números de página entre 3 y 511</translation>
        </message>
        <message>
            <source>You can only insert up to 50 pages.</source>
            <translation>Solo puede insertar hasta 50 páginas.</translation>
        </message>
    </context>
    <context>
        <name>QDialogButtonBox</name>
        <message>
            <source>Apply</source>
            <translation>Aplicar</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Cancelar</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Aceptar</translation>
        </message>
    </context>
    <context>
        <name>QGnomeTheme</name>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Cancelar</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Error: Printer does not exist or lpstat failed.</source>
            <translation>Error: la impresora no existe o lpstat ha fallado.</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>Inactiva</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desactivado</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Activado</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>En pausa</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Imprimiendo</translation>
        </message>
    </context>
    <context>
        <name>QPlatformTheme</name>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Aplicar</translation>
        </message>
    </context>
    <context>
        <name>SecretFileNotice</name>
        <message>
            <source>The settings folder does not allow the print filter to read a file that holds a password or an access code, so that file is readable by you only. Printing with the print-management service, an access code or a login may fail because the print filter cannot read it.</source>
            <translation>La carpeta de ajustes no permite que el filtro de impresión lea un archivo que contiene una contraseña o un código de acceso, por lo que ese archivo solo puede leerlo usted. La impresión con el servicio de gestión de impresión, un código de acceso o un inicio de sesión puede fallar porque el filtro de impresión no puede leerlo.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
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
            <translation>No ejecute %1 como root.</translation>
        </message>
        <message>
            <source>Solvane Optidesk</source>
            <translation>Solvane Optidesk</translation>
        </message>
        <message>
            <source>Save As...</source>
            <translation>Guardar como...</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>Perfiles</translation>
        </message>
        <message>
            <source>Select a printer.</source>
            <translation>Seleccione una impresora.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Error: Printer does not exist or lpoptions failed.</source>
            <translation>Error: la impresora no existe o lpoptions ha fallado.</translation>
        </message>
        <message>
            <source>Error: The settings could not be saved.</source>
            <translation>Error: no se han podido guardar los ajustes.</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Éxito</translation>
        </message>
        <message>
            <source>Settings applied.</source>
            <translation>Ajustes aplicados.</translation>
        </message>
        <message>
            <source>It looks like your installed printers have changed.
Reloading list now.</source>
            <translation>Parece que sus impresoras instaladas han cambiado.
Recargando la lista.</translation>
        </message>
        <message>
            <source>About Solvane Optidesk</source>
            <translation>Acerca de Solvane Optidesk</translation>
        </message>
        <message>
            <source>Settings changed</source>
            <translation>Ajustes cambiados</translation>
        </message>
        <message>
            <source>%1 does not go with: %2. These settings were changed; they are set back when you change %3 again, unless something else forbids them.</source>
            <translation>%1 no es compatible con: %2. Estos ajustes se han cambiado; se restablecerán cuando vuelva a cambiar %3, salvo que otra cosa lo impida.</translation>
        </message>
    </context>
    <context>
        <name>Tab</name>
        <message>
            <source> and %1: %2</source>
            <translation> y %1: %2</translation>
        </message>
        <message>
            <source>ERROR</source>
            <translation>ERROR</translation>
        </message>
        <message>
            <source>ERROR: tabName not init'd!</source>
            <translation>ERROR: ¡nombre de pestaña no definido!</translation>
        </message>
        <message>
            <source>Not available with %1: %2</source>
            <translation>No disponible con %1: %2</translation>
        </message>
        <message>
            <source>The printer has no such setting.</source>
            <translation>La impresora no tiene este ajuste.</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Activado</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desactivado</translation>
        </message>
    </context>
    <context>
        <name>TelemetryDialog</name>
        <message>
            <source>Data Collection</source>
            <translation>Recopilación de datos</translation>
        </message>
        <message>
            <source>We ask you to help improve our application and/or products by providing usage information.</source>
            <translation>Le pedimos que nos ayude a mejorar nuestra aplicación y/o nuestros productos proporcionando información de uso.</translation>
        </message>
        <message>
            <source>The application DOES NOT collect any personal data.</source>
            <translation>La aplicación NO recopila ningún dato personal.</translation>
        </message>
        <message>
            <source>Regarding data collection, please read the PRIVACY POLICY as follows.</source>
            <translation>En cuanto a la recopilación de datos, lea la POLÍTICA DE PRIVACIDAD que figura a continuación.</translation>
        </message>
        <message>
            <source>Yes, I want to help improve your products</source>
            <translation>Sí, quiero ayudar a mejorar sus productos</translation>
        </message>
        <message>
            <source>No, I do not wish to take part in this feature</source>
            <translation>No, no deseo participar en esta función</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Your answer could not be saved: %1 does not belong to you. Please ask your administrator to remove it.</source>
            <translation>No se ha podido guardar su respuesta: %1 no le pertenece. Pida a su administrador que lo elimine.</translation>
        </message>
    </context>
    <context>
        <name>TestPageDrawing</name>
        <message>
            <source>Back of the sheet, top edge</source>
            <translation>Reverso de la hoja, borde superior</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Front of the sheet, top edge</source>
            <translation>Anverso de la hoja, borde superior</translation>
        </message>
        <message>
            <source>Grey</source>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Printed: %1</source>
            <translation>Fecha de impresión: %1</translation>
        </message>
        <message>
            <source>Printer model: %1</source>
            <translation>Modelo de impresora: %1</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Impresora: %1</translation>
        </message>
        <message>
            <source>Settings sent with this page:</source>
            <translation>Ajustes enviados con esta página:</translation>
        </message>
        <message>
            <source>Test page</source>
            <translation>Página de prueba</translation>
        </message>
        <message>
            <source>Test page, back of the sheet</source>
            <translation>Página de prueba, reverso de la hoja</translation>
        </message>
    </context>
    <context>
        <name>TestPagePanel</name>
        <message>
            <source>Print Test Page</source>
            <translation>Imprimir página de prueba</translation>
        </message>
        <message>
            <source>Select a printer first.</source>
            <translation>Seleccione primero una impresora.</translation>
        </message>
        <message>
            <source>Some settings are in conflict; resolve them first.</source>
            <translation>Algunos ajustes están en conflicto; resuélvalos primero.</translation>
        </message>
        <message>
            <source>A test page is being sent.</source>
            <translation>Se está enviando una página de prueba.</translation>
        </message>
        <message>
            <source>Test page</source>
            <translation>Página de prueba</translation>
        </message>
        <message>
            <source>The printer is paused: the job waits until it is resumed.</source>
            <translation>La impresora está en pausa: el trabajo espera hasta que se reanude.</translation>
        </message>
        <message>
            <source>Waiting to print.</source>
            <translation>En espera de impresión.</translation>
        </message>
        <message>
            <source>Held: the job waits to be released.</source>
            <translation>Retenido: el trabajo espera a ser liberado.</translation>
        </message>
        <message>
            <source>Printing.</source>
            <translation>Imprimiendo.</translation>
        </message>
        <message>
            <source>Stopped.</source>
            <translation>Detenido.</translation>
        </message>
        <message>
            <source>Stopped: %1</source>
            <translation>Detenido: %1</translation>
        </message>
        <message>
            <source>Cancelled.</source>
            <translation>Cancelado.</translation>
        </message>
        <message>
            <source>Aborted by the print system.</source>
            <translation>Interrumpido por el sistema de impresión.</translation>
        </message>
        <message>
            <source>Completed.</source>
            <translation>Completado.</translation>
        </message>
        <message>
            <source>Finished: the print system no longer lists the job.</source>
            <translation>Finalizado: el sistema de impresión ya no muestra el trabajo.</translation>
        </message>
        <message>
            <source>Sending the test page to %1...</source>
            <translation>Enviando la página de prueba a %1...</translation>
        </message>
        <message>
            <source>Test page sent (job %1).</source>
            <translation>Página de prueba enviada (trabajo %1).</translation>
        </message>
        <message>
            <source>The printer %1 does not accept jobs now; the test page was not sent.</source>
            <translation>La impresora %1 no acepta trabajos en este momento; la página de prueba no se ha enviado.</translation>
        </message>
        <message>
            <source>The printer %1 no longer exists; the test page was not sent.</source>
            <translation>La impresora %1 ya no existe; la página de prueba no se ha enviado.</translation>
        </message>
        <message>
            <source>The print system did not answer in time; the test page was not sent.</source>
            <translation>El sistema de impresión no respondió a tiempo; la página de prueba no se ha enviado.</translation>
        </message>
        <message>
            <source>The test page could not be sent.</source>
            <translation>No se ha podido enviar la página de prueba.</translation>
        </message>
        <message>
            <source>The test page could not be sent: %1</source>
            <translation>No se ha podido enviar la página de prueba: %1</translation>
        </message>
    </context>
    <context>
        <name>WatermarkTab</name>
        <message>
            <source>Watermark</source>
            <translation>Marca de agua</translation>
        </message>
        <message>
            <source>Watermark/Stamp</source>
            <translation>Marca de agua/Sello</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Fuente</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Ángulo</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Estilo</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Relleno</translation>
        </message>
        <message>
            <source>Custom watermark:</source>
            <translation>Marca de agua personalizada:</translation>
        </message>
        <message>
            <source>A name starts with a visible character and holds no tab or other control character, no &quot;#&quot; after its first character and at most 32 characters.</source>
            <translation>Un nombre empieza por un carácter visible y no contiene tabulaciones ni otros caracteres de control, ningún «#» después del primer carácter y como máximo 32 caracteres.</translation>
        </message>
        <message>
            <source>Repeat watermark</source>
            <translation>Repetir la marca de agua</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nuevo</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Super watermark</source>
            <translation>Super marca de agua</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguna</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Negro</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
    </context>
    <context>
        <name>adjustmentDialog</name>
        <message>
            <source>Adjustment Settings</source>
            <translation>Configuración de ajuste</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Azul</translation>
        </message>
        <message>
            <source>Color balance</source>
            <translation>Equilibrio de color</translation>
        </message>
        <message>
            <source>Color levels</source>
            <translation>Niveles de color</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contraste</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Cian</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Verde</translation>
        </message>
        <message>
            <source>HSL(hue, saturation and lightness)</source>
            <translation>HSL (tono, saturación y luminosidad)</translation>
        </message>
        <message>
            <source>Hue Adjustment</source>
            <translation>Ajuste de tono</translation>
        </message>
        <message>
            <source>Lightness</source>
            <translation>Luminosidad</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>Magenta</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Todos los tonos</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rojo</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturación</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Amarillo</translation>
        </message>
    </context>
    <context>
        <name>kcurl</name>
        <message>
            <source>The server&apos;s certificate has changed since it was trusted.</source>
            <translation>El certificado del servidor ha cambiado desde que se le dio confianza.</translation>
        </message>
        <message>
            <source>The server&apos;s certificate is not trusted.</source>
            <translation>El certificado del servidor no es de confianza.</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>El servidor no respondió a tiempo.</translation>
        </message>
        <message>
            <source>The server&apos;s reply is too large.</source>
            <translation>La respuesta del servidor es demasiado grande.</translation>
        </message>
        <message>
            <source>The server&apos;s certificate cannot be trusted.</source>
            <translation>No se puede confiar en el certificado del servidor.</translation>
        </message>
    </context>
    <context>
        <name>monoDialog</name>
        <message>
            <source>Adjustment Settings</source>
            <translation>Configuración de ajuste</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Brillo</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contraste</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
    </context>
</TS>
