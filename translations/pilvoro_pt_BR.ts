<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>row %1 column %2</source>
        <comment>a place on the board, counted from the top left</comment>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <extracomment>The cell with no tile in it; the place follows.</extracomment>
        <translation>vazia, %1</translation>
    </message>
    <message>
        <source>tile %1, in place, %2</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place of the cell, which is the tile&apos;s home.</extracomment>
        <translation>peça %1, no lugar, %2</translation>
    </message>
    <message>
        <source>tile %1, home %2, now %3</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place where it belongs, %3 the place of the cell it is in.</extracomment>
        <translation>peça %1, lugar: %2, agora %3</translation>
    </message>
    <message>
        <source>Puzzle board, %1 by %2</source>
        <extracomment>The board as a screen reader names it: %1 columns by %2 rows.</extracomment>
        <translation>Tabuleiro do quebra-cabeça, %1 por %2</translation>
    </message>
    <message>
        <source>The arrow keys slide a tile into the gap: Up slides the tile below the gap up, Left the tile to its right, and so on.</source>
        <translation>As teclas de seta deslizam uma peça para o buraco: Cima sobe a peça abaixo do buraco, Esquerda a peça à direita dele, e assim por diante.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>No tile to the right of the gap</source>
        <translation>Não há peça à direita do buraco</translation>
    </message>
    <message>
        <source>No tile below the gap</source>
        <translation>Não há peça abaixo do buraco</translation>
    </message>
    <message>
        <source>No tile to the left of the gap</source>
        <translation>Não há peça à esquerda do buraco</translation>
    </message>
    <message>
        <source>No tile above the gap</source>
        <translation>Não há peça acima do buraco</translation>
    </message>
    <message>
        <source>The picture is complete. The Restart button deals a new game.</source>
        <translation>A imagem está completa. O botão “Recomeçar” inicia uma nova partida.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A sliding picture puzzle: 3×3, or the size --size asks for.</source>
        <translation>Um quebra-cabeça deslizante de imagens: 3×3, ou o tamanho pedido por --size.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostra a versão.</translation>
    </message>
    <message>
        <source>The board: N for N×N cells, or WxH for W columns of H rows, each from 2 to 8 (4 is the fifteen puzzle). 3x3 unless given.</source>
        <extracomment>N, W and H are written as they stand: the option takes them so.</extracomment>
        <translation>O tabuleiro: N para N×N casas, ou WxH para W colunas de H linhas, cada um de 2 a 8 (4 é o jogo do 15). 3x3 se não for informado.</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>The name of the command line&apos;s picture file, as its help lists it.</extracomment>
        <translation>imagem</translation>
    </message>
    <message>
        <source>A JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF or BMP picture to play instead of the program&apos;s own.</source>
        <translation>Uma imagem JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF ou BMP para jogar no lugar da imagem do programa.</translation>
    </message>
    <message>
        <source>Usage: pilvoro [options] [picture]</source>
        <extracomment>&quot;pilvoro&quot; is the command, and stays as it is.</extracomment>
        <translation>Uso: pilvoro [opções] [imagem]</translation>
    </message>
    <message numerus="yes">
        <source>one picture at most, not %n</source>
        <extracomment>How many pictures the command line named, always more than one.</extracomment>
        <translation>
            <numerusform>no máximo uma imagem, não %n</numerusform>
            <numerusform>no máximo uma imagem, não %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture&apos;s name is empty</source>
        <translation>o nome da imagem está vazio</translation>
    </message>
    <message>
        <source>no board of size &apos;%1&apos;: give N or WxH, each from %2 to %3</source>
        <extracomment>%1 is the size as the player wrote it; N, W and H are written as they stand.</extracomment>
        <translation>não há tabuleiro de tamanho “%1”: informe N ou WxH, cada um de %2 a %3</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (não instalado)</translation>
    </message>
    <message>
        <source>X, with DISPLAY unset</source>
        <translation>X, sem DISPLAY definido</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot;</source>
        <translation>a tela X “%1”</translation>
    </message>
    <message>
        <source>Wayland display &quot;%1&quot;</source>
        <translation>a tela Wayland “%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (no screen)</source>
        <translation>“%1” (sem tela)</translation>
    </message>
    <message>
        <source>Qt started no window system</source>
        <translation>o Qt não iniciou nenhum sistema de janelas</translation>
    </message>
    <message>
        <source>tried %1</source>
        <extracomment>The window systems tried, one after the other: &quot;X display &quot;:0&quot;, then Wayland display &quot;wayland-0&quot;&quot;.</extracomment>
        <translation>tentou-se %1</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>, depois </translation>
    </message>
    <message>
        <source>pilvoro: cannot open a display (%1)
</source>
        <extracomment>What was tried follows in the brackets.</extracomment>
        <translation>pilvoro: não foi possível abrir uma tela (%1)
</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>%1 B</source>
        <extracomment>A file&apos;s size in bytes; %L1 writes the number in the language&apos;s own form.</extracomment>
        <translation>%L1 B</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <extracomment>A file&apos;s size in binary units; %L1 writes the number in the language&apos;s own form.</extracomment>
        <translation>%L1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%L1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%L1 GiB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%L1 TiB</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%L1 PiB</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%L1 EiB</translation>
    </message>
    <message>
        <source>no resource limits</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>não foi possível limitar os recursos</translation>
    </message>
    <message>
        <source>no way to give up privileges</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>não foi possível abrir mão dos privilégios</translation>
    </message>
    <message>
        <source>no system-call filter</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>não foi possível filtrar as chamadas de sistema</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG</source>
        <extracomment>The picture&apos;s format is known, but not this variant of it.</extracomment>
        <translation>um tipo de JPEG sem suporte</translation>
    </message>
    <message>
        <source>an unsupported kind of PNG</source>
        <translation>um tipo de PNG sem suporte</translation>
    </message>
    <message>
        <source>an unsupported kind of HEIF picture</source>
        <translation>um tipo de imagem HEIF sem suporte</translation>
    </message>
    <message>
        <source>an unsupported kind of AVIF picture</source>
        <translation>um tipo de imagem AVIF sem suporte</translation>
    </message>
    <message>
        <source>an unsupported kind of WebP picture</source>
        <translation>um tipo de imagem WebP sem suporte</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG XL picture</source>
        <translation>um tipo de imagem JPEG XL sem suporte</translation>
    </message>
    <message>
        <source>an unsupported kind of TIFF picture</source>
        <translation>um tipo de imagem TIFF sem suporte</translation>
    </message>
    <message>
        <source>an unsupported kind of GIF picture</source>
        <translation>um tipo de imagem GIF sem suporte</translation>
    </message>
    <message>
        <source>an unsupported kind of BMP picture</source>
        <translation>um tipo de imagem BMP sem suporte</translation>
    </message>
    <message>
        <source>an unsupported kind of picture</source>
        <translation>um tipo de imagem sem suporte</translation>
    </message>
    <message>
        <source>an SVG drawing, which Pilvoro cannot play</source>
        <translation>um desenho SVG, com o qual o Pilvoro não pode jogar</translation>
    </message>
    <message>
        <source>a Photoshop document, which Pilvoro cannot play</source>
        <translation>um documento do Photoshop, com o qual o Pilvoro não pode jogar</translation>
    </message>
    <message>
        <source>a camera&apos;s raw photo, which Pilvoro cannot play</source>
        <translation>uma foto RAW de câmera, com a qual o Pilvoro não pode jogar</translation>
    </message>
    <message>
        <source>a picture Pilvoro cannot play</source>
        <translation>uma imagem com a qual o Pilvoro não pode jogar</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>o arquivo não pode ser lido</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>não é uma imagem</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>a imagem está danificada</translation>
    </message>
    <message>
        <source>too large (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>grande demais (%L1×%L2)</translation>
    </message>
    <message>
        <source>too small (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>pequena demais (%L1×%L2)</translation>
    </message>
    <message>
        <source>too large (%1)</source>
        <comment>a file&apos;s size</comment>
        <extracomment>The file&apos;s size.</extracomment>
        <translation>arquivo grande demais (%1)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <extracomment>Reading the picture was stopped, as by a new game.</extracomment>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>it took too long to read</source>
        <translation>a leitura demorou demais</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (%1: %2)</source>
        <extracomment>The step that failed, then the system&apos;s error.</extracomment>
        <translation>não é possível ler imagens com segurança aqui (%1: %2)</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture helper cannot be started: %1)</source>
        <extracomment>The system&apos;s error.</extracomment>
        <translation>não é possível ler imagens com segurança aqui (o auxiliar de imagens não pode ser iniciado: %1)</translation>
    </message>
    <message>
        <source>signal %1</source>
        <extracomment>A signal that stopped the picture reader, by its number.</extracomment>
        <translation>sinal %1</translation>
    </message>
    <message>
        <source>this picture helper does not read HEIF pictures</source>
        <translation>este auxiliar de imagens não lê imagens HEIF</translation>
    </message>
    <message>
        <source>this picture helper does not read AVIF pictures</source>
        <translation>este auxiliar de imagens não lê imagens AVIF</translation>
    </message>
    <message>
        <source>this picture helper does not read JPEG XL pictures</source>
        <translation>este auxiliar de imagens não lê imagens JPEG XL</translation>
    </message>
    <message>
        <source>this picture helper does not read this kind of picture</source>
        <translation>este auxiliar de imagens não lê este tipo de imagem</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture reader was stopped at system call %1)</source>
        <extracomment>The number of the system call the confinement refused.</extracomment>
        <translation>não é possível ler imagens com segurança aqui (o leitor de imagens foi parado na chamada de sistema %1)</translation>
    </message>
    <message>
        <source>the picture reader stopped (%1)</source>
        <extracomment>The signal that stopped it, as &quot;SIGSEGV&quot;.</extracomment>
        <translation>o leitor de imagens parou (%1)</translation>
    </message>
</context>
<context>
    <name>SystemAlert</name>
    <message>
        <source>Pilvoro&apos;s alert</source>
        <comment>the description of the alert&apos;s sound</comment>
        <translation>Alerta do Pilvoro</translation>
    </message>
</context>
<context>
    <name>pilvoro::TForm1</name>
    <message>
        <source>pilvoro: cannot use %1: %2
</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; the line goes to the terminal.</extracomment>
        <translation>pilvoro: não foi possível usar %1: %2
</translation>
    </message>
    <message>
        <source>Pilvoro cannot use &quot;%1&quot;: %2</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; shown in a message box.</extracomment>
        <translation>O Pilvoro não pode usar “%1”: %2</translation>
    </message>
</context>
</TS>
