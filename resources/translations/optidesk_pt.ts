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
        <name>CaptionMark</name>
        <message>
            <source>Error</source>
            <translation>Erro</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <translation>Erro: %1</translation>
        </message>
        <message>
            <source>%1 (error)</source>
            <translation>%1 (erro)</translation>
        </message>
    </context>
    <context>
        <name>ComboBoxEx</name>
        <message>
            <source>Off</source>
            <translation>Desativado</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ativado</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Unknown queue: %1</source>
            <translation>Fila desconhecida: %1</translation>
        </message>
        <message>
            <source>The printer description of %1 cannot be read.</source>
            <translation>Não é possível ler a descrição da impressora de %1.</translation>
        </message>
        <message>
            <source>The print system cannot be reached.</source>
            <translation>Não é possível contactar o sistema de impressão.</translation>
        </message>
        <message>
            <source>No printer queues of the maker.</source>
            <translation>Nenhuma fila de impressão do fabricante.</translation>
        </message>
        <message>
            <source>set</source>
            <translation>definido</translation>
        </message>
        <message>
            <source>not set</source>
            <translation>não definido</translation>
        </message>
        <message>
            <source>Queue %1 (%2)</source>
            <translation>Fila %1 (%2)</translation>
        </message>
        <message>
            <source>Current: %1</source>
            <translation>Atual: %1</translation>
        </message>
        <message>
            <source>none</source>
            <translation>nenhum</translation>
        </message>
        <message>
            <source>Printer default: %1</source>
            <translation>Predefinição da impressora: %1</translation>
        </message>
        <message>
            <source>Choices: %1</source>
            <translation>Escolhas: %1</translation>
        </message>
        <message>
            <source>Other settings:</source>
            <translation>Outras definições:</translation>
        </message>
        <message>
            <source>Unknown option for %1: %2</source>
            <translation>Opção desconhecida para %1: %2</translation>
        </message>
        <message>
            <source>%1 is an installed option of the printer; change it in the window.</source>
            <translation>%1 é uma opção instalada da impressora; altere-a na janela.</translation>
        </message>
        <message>
            <source>Unknown choice for %1: %2 (choices: %3)</source>
            <translation>Escolha desconhecida para %1: %2 (escolhas: %3)</translation>
        </message>
        <message>
            <source>%1=%2 is not possible: %3</source>
            <translation>%1=%2 não é possível: %3</translation>
        </message>
        <message>
            <source>Nothing was changed.</source>
            <translation>Nada foi alterado.</translation>
        </message>
        <message>
            <source>Not a possible profile name: %1</source>
            <translation>Nome de perfil impossível: %1</translation>
        </message>
        <message>
            <source>Unknown profile: %1</source>
            <translation>Perfil desconhecido: %1</translation>
        </message>
        <message>
            <source>The file cannot be read: %1</source>
            <translation>Não é possível ler o ficheiro: %1</translation>
        </message>
        <message>
            <source>The file is too large: %1 (at most %2 bytes)</source>
            <translation>O ficheiro é demasiado grande: %1 (no máximo %2 bytes)</translation>
        </message>
        <message>
            <source>Not a profile file: %1</source>
            <translation>Não é um ficheiro de perfil: %1</translation>
        </message>
        <message>
            <source>%1 exists already; add --replace to replace it.</source>
            <translation>%1 já existe; acrescente --replace para o substituir.</translation>
        </message>
        <message>
            <source>%1 is taken by something that is not a profile.</source>
            <translation>%1 está ocupado por algo que não é um perfil.</translation>
        </message>
        <message>
            <source>There are %1 profiles already, the most there can be.</source>
            <translation>Já existem %1 perfis, o máximo possível.</translation>
        </message>
        <message>
            <source>The file could not be written: %1</source>
            <translation>Não foi possível escrever o ficheiro: %1</translation>
        </message>
        <message>
            <source>The profile %1 was saved for %2, but %3 is a %4; add --force to apply it anyway.</source>
            <translation>O perfil %1 foi guardado para %2, mas %3 é uma %4; acrescente --force para o aplicar mesmo assim.</translation>
        </message>
        <message>
            <source>an unknown model</source>
            <translation>um modelo desconhecido</translation>
        </message>
        <message>
            <source>Profile %1 applied to %2.</source>
            <translation>Perfil %1 aplicado a %2.</translation>
        </message>
        <message>
            <source>Profile %1 written to %2.</source>
            <translation>Perfil %1 escrito em %2.</translation>
        </message>
        <message>
            <source>A profile named %1 exists already; add --replace to replace it.</source>
            <translation>Já existe um perfil chamado %1; acrescente --replace para o substituir.</translation>
        </message>
        <message>
            <source>Profile %1 imported.</source>
            <translation>Perfil %1 importado.</translation>
        </message>
        <message>
            <source>Run &quot;%1 --help&quot; for the usage.</source>
            <translation>Execute &quot;%1 --help&quot; para ver a utilização.</translation>
        </message>
        <message>
            <source>Opens the window.</source>
            <translation>Abre a janela.</translation>
        </message>
        <message>
            <source>Lists the maker&apos;s printer queues: name, state and device URI.</source>
            <translation>Lista as filas de impressão do fabricante: nome, estado e URI do dispositivo.</translation>
        </message>
        <message>
            <source>Shows every option of the queue: the current choice, the printer default, the choices, and why a choice is not available now.</source>
            <translation>Mostra cada opção da fila: a escolha atual, a predefinição da impressora, as escolhas e porque uma escolha não está disponível agora.</translation>
        </message>
        <message>
            <source>Changes the queue&apos;s settings as Apply does in the window; refuses unknown options and choices and combinations the printer forbids, and then changes nothing.</source>
            <translation>Altera as definições da fila como Aplicar faz na janela; recusa opções e escolhas desconhecidas e combinações que a impressora proíbe, e nesse caso não altera nada.</translation>
        </message>
        <message>
            <source>Applies a saved profile to the queue; a profile of another printer model only with --force.</source>
            <translation>Aplica um perfil guardado à fila; um perfil de outro modelo de impressora só com --force.</translation>
        </message>
        <message>
            <source>Copies a profile into a file; an existing file only with --replace.</source>
            <translation>Copia um perfil para um ficheiro; um ficheiro existente só com --replace.</translation>
        </message>
        <message>
            <source>Adds the profile of a file, named after the file; an existing profile only with --replace.</source>
            <translation>Adiciona o perfil de um ficheiro, com o nome do ficheiro; um perfil existente só com --replace.</translation>
        </message>
        <message>
            <source>Records the answer to the usage data question.</source>
            <translation>Regista a resposta à pergunta sobre dados de utilização.</translation>
        </message>
        <message>
            <source>Shows this help.</source>
            <translation>Mostra esta ajuda.</translation>
        </message>
        <message>
            <source>Usage:</source>
            <translation>Utilização:</translation>
        </message>
        <message>
            <source>--json prints listings and results as JSON.</source>
            <translation>--json mostra listas e resultados em JSON.</translation>
        </message>
        <message>
            <source>Exit status: 0 done, 1 refused (the reason on standard error), 2 wrong usage.</source>
            <translation>Estado de saída: 0 concluído, 1 recusado (o motivo na saída de erro), 2 utilização incorreta.</translation>
        </message>
        <message>
            <source>%1 is given twice.</source>
            <translation>%1 é indicado duas vezes.</translation>
        </message>
        <message>
            <source>%1 needs a value.</source>
            <translation>%1 precisa de um valor.</translation>
        </message>
        <message>
            <source>Only one command at a time: %1 and %2.</source>
            <translation>Apenas um comando de cada vez: %1 e %2.</translation>
        </message>
        <message>
            <source>Unknown argument: %1</source>
            <translation>Argumento desconhecido: %1</translation>
        </message>
        <message>
            <source>No command given.</source>
            <translation>Nenhum comando indicado.</translation>
        </message>
        <message>
            <source>%1 does not go with %2.</source>
            <translation>%1 não se usa com %2.</translation>
        </message>
        <message>
            <source>Wrong number of arguments: %1</source>
            <translation>Número de argumentos incorreto: %1</translation>
        </message>
        <message>
            <source>%1 needs %2.</source>
            <translation>%1 precisa de %2.</translation>
        </message>
        <message>
            <source>An argument is empty.</source>
            <translation>Um argumento está vazio.</translation>
        </message>
        <message>
            <source>Not a KEY=VALUE pair: %1</source>
            <translation>Não é um par KEY=VALUE: %1</translation>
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
        <name>GWLTab</name>
        <message>
            <source>Cancel printing</source>
            <translation>Cancelar a impressão</translation>
        </message>
        <message>
            <source>Continue printing</source>
            <translation>Continuar a impressão</translation>
        </message>
        <message>
            <source>Credentials and policies will be checked again during printing.</source>
            <translation>As credenciais e as políticas serão verificadas novamente durante a impressão.</translation>
        </message>
        <message>
            <source>Login failed. The user name or password you entered is incorrect.</source>
            <translation>Falha no início de sessão. O nome de utilizador ou a palavra-passe introduzidos estão incorretos.</translation>
        </message>
        <message>
            <source>Login user name</source>
            <translation>Nome de utilizador de início de sessão</translation>
        </message>
        <message>
            <source>No notifications for policy conflicts</source>
            <translation>Sem notificações de conflitos com as políticas</translation>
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
            <source>Password</source>
            <translation>Palavra-passe</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Porta</translation>
        </message>
        <message>
            <source>SHA-256 fingerprint:</source>
            <translation>Impressão digital SHA-256:</translation>
        </message>
        <message>
            <source>Server</source>
            <translation>Servidor</translation>
        </message>
        <message>
            <source>Server and user credentials have been authenticated and policies have been applied.</source>
            <translation>O servidor e as credenciais do utilizador foram autenticados e as políticas foram aplicadas.</translation>
        </message>
        <message>
            <source>Server, Port, and Login user information must be filled out.</source>
            <translation>É necessário preencher o servidor, a porta e os dados do utilizador de início de sessão.</translation>
        </message>
        <message>
            <source>The certificate of %1 has changed since you trusted it.</source>
            <translation>O certificado de %1 mudou desde que o considerou fidedigno.</translation>
        </message>
        <message>
            <source>The system does not trust the certificate of %1.</source>
            <translation>O sistema não considera fidedigno o certificado de %1.</translation>
        </message>
        <message>
            <source>Trust this certificate for this server and port? Compare the fingerprint with the one your administrator gave you.</source>
            <translation>Confiar neste certificado para este servidor e esta porta? Compare a impressão digital com a que o seu administrador lhe forneceu.</translation>
        </message>
        <message>
            <source>Unable to connect to the server.</source>
            <translation>Não é possível ligar ao servidor.</translation>
        </message>
        <message>
            <source>Verify</source>
            <translation>Verificar</translation>
        </message>
        <message>
            <source>You do not have permission to print.</source>
            <translation>Não tem permissão para imprimir.</translation>
        </message>
        <message>
            <source>You must click Verify after making changes.</source>
            <translation>Depois de fazer alterações, tem de clicar em Verificar.</translation>
        </message>
        <message>
            <source>The certificate of %1 cannot be trusted.</source>
            <translation>O certificado de %1 não pode ser considerado fidedigno.</translation>
        </message>
        <message>
            <source>The certificate has expired.</source>
            <translation>O certificado expirou.</translation>
        </message>
        <message>
            <source>The certificate is not valid yet.</source>
            <translation>O certificado ainda não é válido.</translation>
        </message>
        <message>
            <source>The certificate was issued for another host name.</source>
            <translation>O certificado foi emitido para outro nome de anfitrião.</translation>
        </message>
        <message>
            <source>The certificate is self-signed.</source>
            <translation>O certificado é autoassinado.</translation>
        </message>
        <message>
            <source>The certificate was issued by an authority the system does not know.</source>
            <translation>O certificado foi emitido por uma autoridade que o sistema não conhece.</translation>
        </message>
        <message>
            <source>The certificate is not valid.</source>
            <translation>O certificado não é válido.</translation>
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
        <name>ImagingTab</name>
        <message>
            <source>600 dpi</source>
            <translation>600 dpi</translation>
        </message>
        <message>
            <source>Adjustment</source>
            <translation>Ajuste</translation>
        </message>
        <message>
            <source>Black &amp; white</source>
            <translation>Preto e branco</translation>
        </message>
        <message>
            <source>CIE optimization</source>
            <translation>Otimização CIE</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Cor</translation>
        </message>
        <message>
            <source>Color conversion</source>
            <translation>Conversão de cores</translation>
        </message>
        <message>
            <source>Color reproduction</source>
            <translation>Reprodução de cores</translation>
        </message>
        <message>
            <source>Full color</source>
            <translation>A cores</translation>
        </message>
        <message>
            <source>Gloss mode</source>
            <translation>Modo brilho</translation>
        </message>
        <message>
            <source>Halftone screen</source>
            <translation>Retícula de meio-tom</translation>
        </message>
        <message>
            <source>Imaging</source>
            <translation>Imagem</translation>
        </message>
        <message>
            <source>KIR</source>
            <translation>Suavização KIR</translation>
        </message>
        <message>
            <source>Moire Prevention</source>
            <translation>Prevenção de moiré</translation>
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
            <source>Print grays with black toner</source>
            <translation>Cinzentos com toner preto</translation>
        </message>
        <message>
            <source>Print quality</source>
            <translation>Qualidade de impressão</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolução</translation>
        </message>
        <message>
            <source>Settings...</source>
            <translation>Definições...</translation>
        </message>
        <message>
            <source>This printer&apos;s driver does not take adjustments.</source>
            <translation>O controlador desta impressora não suporta ajustes.</translation>
        </message>
        <message>
            <source>TonerLite</source>
            <translation>Poupança de toner</translation>
        </message>
        <message>
            <source>Trapping</source>
            <translation>Sobreposição de cores</translation>
        </message>
        <message>
            <source>Saving level</source>
            <translation>Nível de poupança</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Job</source>
            <translation>Trabalho</translation>
        </message>
        <message>
            <source>Job settings</source>
            <translation>Definições do trabalho</translation>
        </message>
        <message>
            <source>Job storage:</source>
            <translation>Armazenamento de trabalhos:</translation>
        </message>
        <message>
            <source>Access code</source>
            <translation>Código de acesso</translation>
        </message>
        <message>
            <source>Box number</source>
            <translation>Número da caixa</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Palavra-passe</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>Job accounting</source>
            <translation>Contabilização de trabalhos</translation>
        </message>
        <message>
            <source>Account ID List</source>
            <translation>Lista de IDs de conta</translation>
        </message>
        <message>
            <source>User Login</source>
            <translation>Início de sessão do utilizador</translation>
        </message>
        <message>
            <source>User login</source>
            <translation>Início de sessão do utilizador</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nome:</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Palavra-passe:</translation>
        </message>
        <message>
            <source>Job name</source>
            <translation>Nome do trabalho</translation>
        </message>
        <message>
            <source>Overwrite job name:</source>
            <translation>Substituir nome\ndo trabalho:</translation>
        </message>
        <message>
            <source>Job e-mail notification</source>
            <translation>Notificação do trabalho\npor e-mail</translation>
        </message>
        <message>
            <source>Application defined</source>
            <translation>Definido pela aplicação</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>Use job name + date and time</source>
            <translation>Nome + data e hora</translation>
        </message>
        <message>
            <source>Replace existing file</source>
            <translation>Substituir o ficheiro</translation>
        </message>
        <message>
            <source>Use specific account ID</source>
            <translation>Indicar ID de conta</translation>
        </message>
        <message>
            <source>Select account ID</source>
            <translation>Selecionar ID de conta</translation>
        </message>
        <message>
            <source>Account ID</source>
            <translation>ID de conta</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Novo</translation>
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
            <translation>ID de conta:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Descrição:</translation>
        </message>
        <message>
            <source>Private print</source>
            <translation>Impressão privada</translation>
        </message>
        <message>
            <source>Custom box</source>
            <translation>Caixa personalizada</translation>
        </message>
        <message>
            <source>Proof and hold</source>
            <translation>Prova e retenção</translation>
        </message>
        <message>
            <source>Job storage</source>
            <translation>Armazenamento de trabalhos</translation>
        </message>
        <message>
            <source>Access code must be 4 numbers in length.</source>
            <translation>O código de acesso tem de ter 4 algarismos.</translation>
        </message>
        <message>
            <source>Enter a custom box number between 1 and 1000.</source>
            <translation>Introduza um número de caixa entre 1 e 1000.</translation>
        </message>
        <message>
            <source>Enter the e-mail address in a valid format.</source>
            <translation>Introduza o endereço de e-mail num formato válido.</translation>
        </message>
        <message>
            <source>For example: </source>
            <translation>Por exemplo: </translation>
        </message>
        <message>
            <source>Value cannot contain the double quote (&quot;) character.</source>
            <translation>O valor não pode conter aspas (&quot;).</translation>
        </message>
        <message>
            <source>Enter a valid e-mail address.</source>
            <translation>Introduza um endereço de e-mail válido.</translation>
        </message>
        <message>
            <source>E-mail address cannot contain any spaces.</source>
            <translation>O endereço de e-mail não pode conter espaços.</translation>
        </message>
        <message>
            <source>E-mail address should use only ASCII characters.</source>
            <translation>O endereço de e-mail só deve conter caracteres ASCII.</translation>
        </message>
        <message>
            <source>The custom job name field requires a name within a 128 character limit.</source>
            <translation>O campo do nome de trabalho personalizado requer um nome com um máximo de 128 caracteres.</translation>
        </message>
        <message>
            <source>Account ID must be 1 to 8 numbers in length</source>
            <translation>O ID de conta tem de ter de 1 a 8 algarismos</translation>
        </message>
        <message>
            <source>You must add an account ID to the list.</source>
            <translation>Tem de adicionar um ID de conta à lista.</translation>
        </message>
        <message>
            <source>User name must be at least one character long.</source>
            <translation>O nome de utilizador tem de ter pelo menos um carácter.</translation>
        </message>
        <message>
            <source>Job name:</source>
            <translation>Nome do trabalho:</translation>
        </message>
        <message>
            <source>Access code:</source>
            <translation>Código de acesso:</translation>
        </message>
        <message>
            <source>New Account ID</source>
            <translation>Novo ID de conta</translation>
        </message>
        <message>
            <source>Edit Account ID</source>
            <translation>Editar ID de conta</translation>
        </message>
        <message>
            <source>Account ID Error</source>
            <translation>Erro de ID de conta</translation>
        </message>
        <message>
            <source>This Account ID already exists.</source>
            <translation>Este ID de conta já existe.</translation>
        </message>
        <message>
            <source>Custom job name:</source>
            <translation>Nome personalizado:</translation>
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
        <name>ProfileDialog</name>
        <message>
            <source>Printer model</source>
            <translation>Modelo da impressora</translation>
        </message>
        <message>
            <source>%1 (not installed)</source>
            <translation>%1 (não instalado)</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Desconhecido</translation>
        </message>
        <message>
            <source>Delete Profile</source>
            <translation>Eliminar perfil</translation>
        </message>
        <message>
            <source>The profile could not be deleted.</source>
            <translation>Não foi possível eliminar o perfil.</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>Perfis</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Item</translation>
        </message>
        <message>
            <source>Detail</source>
            <translation>Detalhe</translation>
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
            <translation>OK</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Aplicar</translation>
        </message>
        <message>
            <source>Save Profiles</source>
            <translation>Guardar perfis</translation>
        </message>
        <message>
            <source>Select profile:</source>
            <translation>Selecione o perfil:</translation>
        </message>
        <message>
            <source>Factory Default</source>
            <translation>Padrão de fábrica</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ativado</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desativado</translation>
        </message>
        <message>
            <source>Private print</source>
            <translation>Impressão privada</translation>
        </message>
        <message>
            <source>Custom box</source>
            <translation>Caixa personalizada</translation>
        </message>
        <message>
            <source>Custom watermark</source>
            <translation>Marca d'água personalizada</translation>
        </message>
        <message>
            <source>Black &amp; white</source>
            <translation>Preto e branco</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>Básico</translation>
        </message>
        <message>
            <source>Print size</source>
            <translation>Tamanho de impressão</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Tipo de suporte</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Origem</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Collate</source>
            <translation>Agrupar</translation>
        </message>
        <message>
            <source>Duplex</source>
            <translation>Frente e verso</translation>
        </message>
        <message>
            <source>Imaging</source>
            <translation>Imagem</translation>
        </message>
        <message>
            <source>Trapping</source>
            <translation>Sobreposição de cores</translation>
        </message>
        <message>
            <source>Gloss mode</source>
            <translation>Modo brilho</translation>
        </message>
        <message>
            <source>CIE optimization</source>
            <translation>Otimização CIE</translation>
        </message>
        <message>
            <source>Halftone screen</source>
            <translation>Retícula de meio-tom</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolução</translation>
        </message>
        <message>
            <source>TonerLite</source>
            <translation>Poupança de toner</translation>
        </message>
        <message>
            <source>HSL/Color Balance</source>
            <translation>HSL/Equilíbrio de cores</translation>
        </message>
        <message>
            <source>Color adjustment</source>
            <translation>Ajuste de cor</translation>
        </message>
        <message>
            <source>Monochrome adjustment</source>
            <translation>Ajuste monocromático</translation>
        </message>
        <message>
            <source>Color mode</source>
            <translation>Modo de cor</translation>
        </message>
        <message>
            <source>Color reproduction</source>
            <translation>Reprodução de cores</translation>
        </message>
        <message>
            <source>Color conversion</source>
            <translation>Conversão de cores</translation>
        </message>
        <message>
            <source>KIR</source>
            <translation>Suavização KIR</translation>
        </message>
        <message>
            <source>Print grays with black toner</source>
            <translation>Imprimir cinzentos com toner preto</translation>
        </message>
        <message>
            <source>Moire Prevention</source>
            <translation>Prevenção de moiré</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Esquema</translation>
        </message>
        <message>
            <source>Booklet</source>
            <translation>Folheto</translation>
        </message>
        <message>
            <source>Finishing</source>
            <translation>Acabamento</translation>
        </message>
        <message>
            <source>Separation</source>
            <translation>Separação</translation>
        </message>
        <message>
            <source>Folding mode</source>
            <translation>Modo de dobragem</translation>
        </message>
        <message>
            <source>Folding side</source>
            <translation>Lado de dobragem</translation>
        </message>
        <message>
            <source>Folding direction</source>
            <translation>Direção de dobragem</translation>
        </message>
        <message>
            <source>Folding method</source>
            <translation>Método de dobragem</translation>
        </message>
        <message>
            <source>Bi-Folding side</source>
            <translation>Lado da dobragem ao meio</translation>
        </message>
        <message>
            <source>Bi-Fold folding method</source>
            <translation>Método da dobragem ao meio</translation>
        </message>
        <message>
            <source>Staple</source>
            <translation>Agrafar</translation>
        </message>
        <message>
            <source>Staple method</source>
            <translation>Método de agrafamento</translation>
        </message>
        <message>
            <source>Punch</source>
            <translation>Perfuração</translation>
        </message>
        <message>
            <source>Job</source>
            <translation>Trabalho</translation>
        </message>
        <message>
            <source>Job settings</source>
            <translation>Definições do trabalho</translation>
        </message>
        <message>
            <source>Job accounting</source>
            <translation>Contabilização de trabalhos</translation>
        </message>
        <message>
            <source>Job name</source>
            <translation>Nome do trabalho</translation>
        </message>
        <message>
            <source>Job e-mail notification</source>
            <translation>Notificação do trabalho por e-mail</translation>
        </message>
        <message>
            <source>User login</source>
            <translation>Início de sessão do utilizador</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>Marca d'água</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Publishing</source>
            <translation>Publicação</translation>
        </message>
        <message>
            <source>Cover mode</source>
            <translation>Modo de capa</translation>
        </message>
        <message>
            <source>Page insert</source>
            <translation>Inserção de páginas</translation>
        </message>
        <message>
            <source>Transparency interleaving</source>
            <translation>Intercalação de transparências</translation>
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
            <translation>Nome:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Descrição:</translation>
        </message>
        <message>
            <source>The profile could not be changed.</source>
            <translation>Não foi possível alterar o perfil.</translation>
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
            <translation>Nome:</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>The profile could not be added. A maximum profile count of 25 has been reached.</source>
            <translation>Não foi possível adicionar o perfil. Foi atingido o número máximo de 25 perfis.</translation>
        </message>
        <message>
            <source>This name is reserved</source>
            <translation>Este nome está reservado</translation>
        </message>
        <message>
            <source>You must enter a profile name</source>
            <translation>Tem de introduzir um nome de perfil</translation>
        </message>
        <message>
            <source>The profile could not be saved.</source>
            <translation>Não foi possível guardar o perfil.</translation>
        </message>
    </context>
    <context>
        <name>PublishingTab</name>
        <message>
            <source>Back</source>
            <translation>Verso</translation>
        </message>
        <message>
            <source>Cover mode</source>
            <translation>Modo de capa</translation>
        </message>
        <message>
            <source>Cover mode:</source>
            <translation>Modo de capa:</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Frente</translation>
        </message>
        <message>
            <source>Front and back</source>
            <translation>Frente e verso</translation>
        </message>
        <message>
            <source>Insert before pages:</source>
            <translation>Antes das páginas:</translation>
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
            <translation>Inserção de páginas</translation>
        </message>
        <message>
            <source>Page insert:</source>
            <translation>Inserção de páginas:</translation>
        </message>
        <message>
            <source>Paper source for back cover:</source>
            <translation>Origem do papel da contracapa:</translation>
        </message>
        <message>
            <source>Paper source for backing:</source>
            <translation>Origem do papel das folhas de suporte:</translation>
        </message>
        <message>
            <source>Paper source for front cover:</source>
            <translation>Origem do papel da capa:</translation>
        </message>
        <message>
            <source>Paper source for page:</source>
            <translation>Origem do papel das páginas inseridas:</translation>
        </message>
        <message>
            <source>Please enter your specified pages.</source>
            <translation>Introduza as páginas pretendidas.</translation>
        </message>
        <message>
            <source>Please type a page range.</source>
            <translation>Introduza um intervalo de páginas.</translation>
        </message>
        <message>
            <source>Print onto back</source>
            <translation>Imprimir no verso</translation>
        </message>
        <message>
            <source>Print onto backing</source>
            <translation>Imprimir no suporte</translation>
        </message>
        <message>
            <source>Print onto front</source>
            <translation>Imprimir na frente</translation>
        </message>
        <message>
            <source>Print onto:</source>
            <translation>Imprimir em:</translation>
        </message>
        <message>
            <source>Publishing</source>
            <translation>Publicação</translation>
        </message>
        <message>
            <source>Transparency interleaving</source>
            <translation>Intercalação de transparências</translation>
        </message>
        <message>
            <source>Transparency interleaving:</source>
            <translation>Intercalação de transparências:</translation>
        </message>
        <message>
            <source>You can only enter page numbers between 2 and 511</source>
            <translation>Só pode introduzir números de página entre 2 e 511</translation>
        </message>
        <message>
            <source>You can only enter page numbers between 3 and 511</source>
            <translation>Só pode introduzir números de página entre 3 e 511</translation>
        </message>
        <message>
            <source>You can only insert up to 50 pages.</source>
            <translation>Só pode inserir até 50 páginas.</translation>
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
        <name>SecretFileNotice</name>
        <message>
            <source>The settings folder does not allow the print filter to read a file that holds a password or an access code, so that file is readable by you only. Printing with the print-management service, an access code or a login may fail because the print filter cannot read it.</source>
            <translation>A pasta das definições não permite que o filtro de impressão leia um ficheiro que contém uma palavra-passe ou um código de acesso, pelo que esse ficheiro só pode ser lido por si. A impressão com o serviço de gestão de impressão, um código de acesso ou um início de sessão pode falhar, porque o filtro de impressão não o consegue ler.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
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
        <message>
            <source>About Solvane Optidesk</source>
            <translation>Sobre o Solvane Optidesk</translation>
        </message>
        <message>
            <source>Settings changed</source>
            <translation>Definições alteradas</translation>
        </message>
        <message>
            <source>%1 does not go with: %2. These settings were changed; they are set back when you change %3 again, unless something else forbids them.</source>
            <translation>%1 não é compatível com: %2. Estas definições foram alteradas; serão repostas quando alterar novamente %3, a menos que outra coisa o impeça.</translation>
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
        <message>
            <source>On</source>
            <translation>Ativado</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desativado</translation>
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
        <message>
            <source>Error</source>
            <translation>Erro</translation>
        </message>
        <message>
            <source>Your answer could not be saved: %1 does not belong to you. Please ask your administrator to remove it.</source>
            <translation>Não foi possível guardar a sua resposta: %1 não lhe pertence. Peça ao seu administrador que o remova.</translation>
        </message>
    </context>
    <context>
        <name>TestPageDrawing</name>
        <message>
            <source>Back of the sheet, top edge</source>
            <translation>Verso da folha, aresta superior</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Cor</translation>
        </message>
        <message>
            <source>Front of the sheet, top edge</source>
            <translation>Frente da folha, aresta superior</translation>
        </message>
        <message>
            <source>Grey</source>
            <translation>Cinzento</translation>
        </message>
        <message>
            <source>Printed: %1</source>
            <translation>Data de impressão: %1</translation>
        </message>
        <message>
            <source>Printer model: %1</source>
            <translation>Modelo da impressora: %1</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Impressora: %1</translation>
        </message>
        <message>
            <source>Settings sent with this page:</source>
            <translation>Definições enviadas com esta página:</translation>
        </message>
        <message>
            <source>Test page</source>
            <translation>Página de teste</translation>
        </message>
        <message>
            <source>Test page, back of the sheet</source>
            <translation>Página de teste, verso da folha</translation>
        </message>
    </context>
    <context>
        <name>TestPagePanel</name>
        <message>
            <source>Print Test Page</source>
            <translation>Imprimir página de teste</translation>
        </message>
        <message>
            <source>Select a printer first.</source>
            <translation>Selecione primeiro uma impressora.</translation>
        </message>
        <message>
            <source>Some settings are in conflict; resolve them first.</source>
            <translation>Algumas definições estão em conflito; resolva-as primeiro.</translation>
        </message>
        <message>
            <source>A test page is being sent.</source>
            <translation>Está a ser enviada uma página de teste.</translation>
        </message>
        <message>
            <source>Test page</source>
            <translation>Página de teste</translation>
        </message>
        <message>
            <source>The printer is paused: the job waits until it is resumed.</source>
            <translation>A impressora está em pausa: o trabalho aguarda até que seja retomada.</translation>
        </message>
        <message>
            <source>Waiting to print.</source>
            <translation>A aguardar impressão.</translation>
        </message>
        <message>
            <source>Held: the job waits to be released.</source>
            <translation>Retido: o trabalho aguarda ser libertado.</translation>
        </message>
        <message>
            <source>Printing.</source>
            <translation>A imprimir.</translation>
        </message>
        <message>
            <source>Stopped.</source>
            <translation>Parado.</translation>
        </message>
        <message>
            <source>Stopped: %1</source>
            <translation>Parado: %1</translation>
        </message>
        <message>
            <source>Cancelled.</source>
            <translation>Cancelado.</translation>
        </message>
        <message>
            <source>Aborted by the print system.</source>
            <translation>Interrompido pelo sistema de impressão.</translation>
        </message>
        <message>
            <source>Completed.</source>
            <translation>Concluído.</translation>
        </message>
        <message>
            <source>Finished: the print system no longer lists the job.</source>
            <translation>Terminado: o sistema de impressão já não lista o trabalho.</translation>
        </message>
        <message>
            <source>Sending the test page to %1...</source>
            <translation>A enviar a página de teste para %1...</translation>
        </message>
        <message>
            <source>Test page sent (job %1).</source>
            <translation>Página de teste enviada (trabalho %1).</translation>
        </message>
        <message>
            <source>The printer %1 does not accept jobs now; the test page was not sent.</source>
            <translation>A impressora %1 não aceita trabalhos neste momento; a página de teste não foi enviada.</translation>
        </message>
        <message>
            <source>The printer %1 no longer exists; the test page was not sent.</source>
            <translation>A impressora %1 já não existe; a página de teste não foi enviada.</translation>
        </message>
        <message>
            <source>The print system did not answer in time; the test page was not sent.</source>
            <translation>O sistema de impressão não respondeu a tempo; a página de teste não foi enviada.</translation>
        </message>
        <message>
            <source>The test page could not be sent.</source>
            <translation>Não foi possível enviar a página de teste.</translation>
        </message>
        <message>
            <source>The test page could not be sent: %1</source>
            <translation>Não foi possível enviar a página de teste: %1</translation>
        </message>
    </context>
    <context>
        <name>WatermarkTab</name>
        <message>
            <source>Watermark</source>
            <translation>Marca d'água</translation>
        </message>
        <message>
            <source>Watermark/Stamp</source>
            <translation>Marca d'água/Carimbo</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Tipo de letra</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Tamanho</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Cor</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Ângulo</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Estilo</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Preenchimento</translation>
        </message>
        <message>
            <source>Custom watermark:</source>
            <translation>Marca d'água personalizada:</translation>
        </message>
        <message>
            <source>A name starts with a visible character and holds no tab or other control character, no &quot;#&quot; after its first character and at most 32 characters.</source>
            <translation>Um nome começa com um carácter visível e não contém tabulações nem outros caracteres de controlo, nenhum «#» depois do primeiro carácter e no máximo 32 caracteres.</translation>
        </message>
        <message>
            <source>Repeat watermark</source>
            <translation>Repetir a marca d'água</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Novo</translation>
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
            <translation>Super marca d'água</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nenhuma</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Preto</translation>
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
            <translation>Definições de ajuste</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Azul</translation>
        </message>
        <message>
            <source>Color balance</source>
            <translation>Equilíbrio de cores</translation>
        </message>
        <message>
            <source>Color levels</source>
            <translation>Níveis de cor</translation>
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
            <translation>Ciano</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Verde</translation>
        </message>
        <message>
            <source>HSL(hue, saturation and lightness)</source>
            <translation>HSL (matiz, saturação e luminosidade)</translation>
        </message>
        <message>
            <source>Hue Adjustment</source>
            <translation>Ajuste de matiz</translation>
        </message>
        <message>
            <source>Lightness</source>
            <translation>Luminosidade</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>Magenta</translation>
        </message>
        <message>
            <source>Master</source>
            <translation>Todos os matizes</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Vermelho</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturação</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Amarelo</translation>
        </message>
    </context>
    <context>
        <name>kcurl</name>
        <message>
            <source>The server&apos;s certificate has changed since it was trusted.</source>
            <translation>O certificado do servidor mudou desde que foi considerado fidedigno.</translation>
        </message>
        <message>
            <source>The server&apos;s certificate is not trusted.</source>
            <translation>O certificado do servidor não é fidedigno.</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>O servidor não respondeu a tempo.</translation>
        </message>
        <message>
            <source>The server&apos;s reply is too large.</source>
            <translation>A resposta do servidor é demasiado grande.</translation>
        </message>
        <message>
            <source>The server&apos;s certificate cannot be trusted.</source>
            <translation>O certificado do servidor não pode ser considerado fidedigno.</translation>
        </message>
    </context>
    <context>
        <name>monoDialog</name>
        <message>
            <source>Adjustment Settings</source>
            <translation>Definições de ajuste</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Brilho</translation>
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
