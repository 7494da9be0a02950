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
        <name>FinishingTab</name>
        <message>
            <source>Bi-Fold</source>
            <translation>Plegado por la mitad</translation>
        </message>
        <message>
            <source>Direction of fold</source>
            <translation>Dirección del plegado</translation>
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
    </context>
</TS>
