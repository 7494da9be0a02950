<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
    <context>
        <name>AboutDialog</name>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Data collection</source>
            <translation>Recolha de dados</translation>
        </message>
        <message>
            <source>Legal notices</source>
            <translation>Avisos legais</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Versão</translation>
        </message>
        <message>
            <source>Copyright © Solvane. All rights reserved.</source>
            <translation>Copyright © Solvane. Todos os direitos reservados.</translation>
        </message>
        <message>
            <source>Solvane and Optidesk are trademarks of Solvane.</source>
            <translation>Solvane e Optidesk são marcas comerciais da Solvane.</translation>
        </message>
    </context>
    <context>
        <name>BookletTab</name>
        <message>
            <source>Booklet</source>
            <translation>Folheto</translation>
        </message>
        <message>
            <source>Booklet fold</source>
            <translation>Dobra do folheto</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Esquema</translation>
        </message>
        <message>
            <source>Left edge binding</source>
            <translation>Encadernação à esquerda</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desativado</translation>
        </message>
        <message>
            <source>Right edge binding</source>
            <translation>Encadernação à direita</translation>
        </message>
    </context>
    <context>
        <name>FinishingTab</name>
        <message>
            <source>Bi-Fold</source>
            <translation>Dobra ao meio</translation>
        </message>
        <message>
            <source>Direction of fold</source>
            <translation>Direção da dobra</translation>
        </message>
        <message>
            <source>Engineering Fold</source>
            <translation>Dobra de plantas</translation>
        </message>
        <message>
            <source>Finishing</source>
            <translation>Acabamento</translation>
        </message>
        <message>
            <source>Number of sheets</source>
            <translation>Número de folhas</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desativado</translation>
        </message>
        <message>
            <source>Offset jobs</source>
            <translation>Deslocar trabalhos</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ativado</translation>
        </message>
        <message>
            <source>Print side</source>
            <translation>Lado de impressão</translation>
        </message>
        <message>
            <source>Punch</source>
            <translation>Perfuração</translation>
        </message>
        <message>
            <source>Punch Method:</source>
            <translation>Método de perfuração:</translation>
        </message>
        <message>
            <source>Rotate copies</source>
            <translation>Rodar cópias</translation>
        </message>
        <message>
            <source>Separation</source>
            <translation>Separação</translation>
        </message>
        <message>
            <source>Staple location:</source>
            <translation>Posição do agrafo:</translation>
        </message>
        <message>
            <source>Staple method</source>
            <translation>Método de agrafamento</translation>
        </message>
        <message>
            <source>Staple:</source>
            <translation>Agrafamento:</translation>
        </message>
        <message>
            <source>Tri-Fold</source>
            <translation>Dobra em três</translation>
        </message>
        <message>
            <source>Z-Fold</source>
            <translation>Dobra em Z</translation>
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
            <translation>Preto e branco</translation>
        </message>
        <message>
            <source>Collate</source>
            <translation>Agrupar</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Cor</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Duplex</source>
            <translation>Frente e verso</translation>
        </message>
        <message>
            <source>Full color</source>
            <translation>A cores</translation>
        </message>
        <message>
            <source>Long edge</source>
            <translation>Margem longa</translation>
        </message>
        <message>
            <source>Media size</source>
            <translation>Tamanho do papel</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Tipo de suporte</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desativado</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ativado</translation>
        </message>
        <message>
            <source>Print size</source>
            <translation>Tamanho de impressão</translation>
        </message>
        <message>
            <source>Short edge</source>
            <translation>Margem curta</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Origem</translation>
        </message>
    </context>
    <context>
        <name>LicenseDialog</name>
        <message>
            <source>Legal Notices</source>
            <translation>Avisos legais</translation>
        </message>
    </context>
    <context>
        <name>PasswordPrompt</name>
        <message>
            <source>Could not authorize.</source>
            <translation>Não foi possível autorizar.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erro</translation>
        </message>
        <message>
            <source>Password Prompt</source>
            <translation>Pedido de palavra-passe</translation>
        </message>
        <message>
            <source>Please enter the root password.</source>
            <translation>Introduza a palavra-passe de root.</translation>
        </message>
    </context>
    <context>
        <name>PrinterTab</name>
        <message>
            <source>Printer</source>
            <translation>Impressora</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Impressoras</translation>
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
            <translation>Opções instaladas</translation>
        </message>
        <message>
            <source>Root access is required to make changes to installable options</source>
            <translation>É necessário acesso root para alterar as opções instaláveis</translation>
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
            <translation>&amp;Cancelar</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Error: Printer does not exist or lpstat failed.</source>
            <translation>Erro: a impressora não existe ou o lpstat falhou.</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>Inativa</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desativado</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ativado</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Em pausa</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>A imprimir</translation>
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
            <translation>Não execute %1 como root.</translation>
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
            <translation>Perfis</translation>
        </message>
        <message>
            <source>Select a printer.</source>
            <translation>Selecione uma impressora.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erro</translation>
        </message>
        <message>
            <source>Error: Printer does not exist or lpoptions failed.</source>
            <translation>Erro: a impressora não existe ou o lpoptions falhou.</translation>
        </message>
        <message>
            <source>Error: The settings could not be saved.</source>
            <translation>Erro: não foi possível guardar as definições.</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Sucesso</translation>
        </message>
        <message>
            <source>Settings applied.</source>
            <translation>Definições aplicadas.</translation>
        </message>
        <message>
            <source>It looks like your installed printers have changed.
Reloading list now.</source>
            <translation>Parece que as suas impressoras instaladas foram alteradas.
A recarregar a lista.</translation>
        </message>
    </context>
    <context>
        <name>Tab</name>
        <message>
            <source> and %1: %2</source>
            <translation> e %1: %2</translation>
        </message>
        <message>
            <source>ERROR</source>
            <translation>ERRO</translation>
        </message>
        <message>
            <source>ERROR: tabName not init'd!</source>
            <translation>ERRO: nome do separador não definido!</translation>
        </message>
        <message>
            <source>Not available with %1: %2</source>
            <translation>Indisponível com %1: %2</translation>
        </message>
        <message>
            <source>The printer has no such setting.</source>
            <translation>A impressora não tem esta definição.</translation>
        </message>
    </context>
    <context>
        <name>TelemetryDialog</name>
        <message>
            <source>Data Collection</source>
            <translation>Recolha de dados</translation>
        </message>
        <message>
            <source>We ask you to help improve our application and/or products by providing usage information.</source>
            <translation>Pedimos-lhe que nos ajude a melhorar a nossa aplicação e/ou os nossos produtos fornecendo informações de utilização.</translation>
        </message>
        <message>
            <source>The application DOES NOT collect any personal data.</source>
            <translation>A aplicação NÃO recolhe quaisquer dados pessoais.</translation>
        </message>
        <message>
            <source>Regarding data collection, please read the PRIVACY POLICY as follows.</source>
            <translation>Relativamente à recolha de dados, leia a POLÍTICA DE PRIVACIDADE abaixo.</translation>
        </message>
        <message>
            <source>Yes, I want to help improve your products</source>
            <translation>Sim, quero ajudar a melhorar os vossos produtos</translation>
        </message>
        <message>
            <source>No, I do not wish to take part in this feature</source>
            <translation>Não, não pretendo participar nesta funcionalidade</translation>
        </message>
    </context>
</TS>
