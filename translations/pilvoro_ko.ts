<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>row %1 column %2</source>
        <comment>a place on the board, counted from the top left</comment>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <extracomment>The cell with no tile in it; the place follows.</extracomment>
        <translation>빈칸, %1</translation>
    </message>
    <message>
        <source>tile %1, in place, %2</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place of the cell, which is the tile&apos;s home.</extracomment>
        <translation>조각 %1, 제자리, %2</translation>
    </message>
    <message>
        <source>tile %1, home %2, now %3</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place where it belongs, %3 the place of the cell it is in.</extracomment>
        <translation>조각 %1, 제자리 %2, 현재 %3</translation>
    </message>
    <message>
        <source>Puzzle board, %1 by %2</source>
        <extracomment>The board as a screen reader names it: %1 columns by %2 rows.</extracomment>
        <translation>퍼즐 판, %1 × %2</translation>
    </message>
    <message>
        <source>The arrow keys slide a tile into the gap: Up slides the tile below the gap up, Left the tile to its right, and so on.</source>
        <translation>화살표 키로 조각을 빈칸으로 밉니다. 위쪽 키는 빈칸 아래 조각을 위로, 왼쪽 키는 오른쪽 조각을 왼쪽으로 옮기며, 나머지도 마찬가지입니다.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1열</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1행</translation>
    </message>
    <message>
        <source>No tile to the right of the gap</source>
        <translation>빈칸 오른쪽에 조각이 없습니다</translation>
    </message>
    <message>
        <source>No tile below the gap</source>
        <translation>빈칸 아래에 조각이 없습니다</translation>
    </message>
    <message>
        <source>No tile to the left of the gap</source>
        <translation>빈칸 왼쪽에 조각이 없습니다</translation>
    </message>
    <message>
        <source>No tile above the gap</source>
        <translation>빈칸 위에 조각이 없습니다</translation>
    </message>
    <message>
        <source>The picture is complete. The Restart button deals a new game.</source>
        <translation>그림이 완성되었습니다. &quot;重新開始&quot; 버튼을 누르면 새 게임을 시작합니다.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A sliding picture puzzle: 3×3, or the size --size asks for.</source>
        <translation>슬라이딩 그림 퍼즐: 3×3 또는 --size로 지정한 크기.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>이 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>버전을 표시합니다.</translation>
    </message>
    <message>
        <source>The board: N for N×N cells, or WxH for W columns of H rows, each from 2 to 8 (4 is the fifteen puzzle). 3x3 unless given.</source>
        <extracomment>N, W and H are written as they stand: the option takes them so.</extracomment>
        <translation>판 크기: N은 N×N 칸, WxH는 W열 H행이며 각각 2에서 8까지입니다(4는 15 퍼즐). 지정하지 않으면 3x3입니다.</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>The name of the command line&apos;s picture file, as its help lists it.</extracomment>
        <translation>그림</translation>
    </message>
    <message>
        <source>A JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF or BMP picture to play instead of the program&apos;s own.</source>
        <translation>프로그램 내장 그림 대신 사용할 JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF 또는 BMP 그림.</translation>
    </message>
    <message>
        <source>Usage: pilvoro [options] [picture]</source>
        <extracomment>&quot;pilvoro&quot; is the command, and stays as it is.</extracomment>
        <translation>사용법: pilvoro [옵션] [그림]</translation>
    </message>
    <message numerus="yes">
        <source>one picture at most, not %n</source>
        <extracomment>How many pictures the command line named, always more than one.</extracomment>
        <translation>
            <numerusform>그림은 하나만 지정할 수 있습니다(%n개 지정됨)</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture&apos;s name is empty</source>
        <translation>그림 이름이 비어 있습니다</translation>
    </message>
    <message>
        <source>no board of size &apos;%1&apos;: give N or WxH, each from %2 to %3</source>
        <extracomment>%1 is the size as the player wrote it; N, W and H are written as they stand.</extracomment>
        <translation>&apos;%1&apos; 크기의 판은 없습니다: N 또는 WxH를 각각 %2에서 %3까지로 지정하십시오</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1(설치되지 않음)</translation>
    </message>
    <message>
        <source>X, with DISPLAY unset</source>
        <translation>X(DISPLAY가 설정되지 않음)</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot;</source>
        <translation>X 디스플레이 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Wayland display &quot;%1&quot;</source>
        <translation>Wayland 디스플레이 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (no screen)</source>
        <translation>&quot;%1&quot;(화면 없음)</translation>
    </message>
    <message>
        <source>Qt started no window system</source>
        <translation>Qt가 창 시스템을 시작하지 않았습니다</translation>
    </message>
    <message>
        <source>tried %1</source>
        <extracomment>The window systems tried, one after the other: &quot;X display &quot;:0&quot;, then Wayland display &quot;wayland-0&quot;&quot;.</extracomment>
        <translation>%1 시도함</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>, 그다음 </translation>
    </message>
    <message>
        <source>pilvoro: cannot open a display (%1)
</source>
        <extracomment>What was tried follows in the brackets.</extracomment>
        <translation>pilvoro: 디스플레이를 열 수 없습니다(%1)
</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>%1 B</source>
        <extracomment>A file&apos;s size in bytes; %L1 writes the number in the language&apos;s own form.</extracomment>
        <translation>%L1바이트</translation>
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
        <translation>리소스 제한을 설정할 수 없음</translation>
    </message>
    <message>
        <source>no way to give up privileges</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>권한을 내려놓을 수 없음</translation>
    </message>
    <message>
        <source>no system-call filter</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>시스템 호출 필터를 설정할 수 없음</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG</source>
        <extracomment>The picture&apos;s format is known, but not this variant of it.</extracomment>
        <translation>지원하지 않는 종류의 JPEG</translation>
    </message>
    <message>
        <source>an unsupported kind of PNG</source>
        <translation>지원하지 않는 종류의 PNG</translation>
    </message>
    <message>
        <source>an unsupported kind of HEIF picture</source>
        <translation>지원하지 않는 종류의 HEIF 그림</translation>
    </message>
    <message>
        <source>an unsupported kind of AVIF picture</source>
        <translation>지원하지 않는 종류의 AVIF 그림</translation>
    </message>
    <message>
        <source>an unsupported kind of WebP picture</source>
        <translation>지원하지 않는 종류의 WebP 그림</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG XL picture</source>
        <translation>지원하지 않는 종류의 JPEG XL 그림</translation>
    </message>
    <message>
        <source>an unsupported kind of TIFF picture</source>
        <translation>지원하지 않는 종류의 TIFF 그림</translation>
    </message>
    <message>
        <source>an unsupported kind of GIF picture</source>
        <translation>지원하지 않는 종류의 GIF 그림</translation>
    </message>
    <message>
        <source>an unsupported kind of BMP picture</source>
        <translation>지원하지 않는 종류의 BMP 그림</translation>
    </message>
    <message>
        <source>an unsupported kind of picture</source>
        <translation>지원하지 않는 종류의 그림</translation>
    </message>
    <message>
        <source>an SVG drawing, which Pilvoro cannot play</source>
        <translation>SVG 드로잉이라 Pilvoro에서 플레이할 수 없습니다</translation>
    </message>
    <message>
        <source>a Photoshop document, which Pilvoro cannot play</source>
        <translation>Photoshop 문서라 Pilvoro에서 플레이할 수 없습니다</translation>
    </message>
    <message>
        <source>a camera&apos;s raw photo, which Pilvoro cannot play</source>
        <translation>카메라 RAW 사진이라 Pilvoro에서 플레이할 수 없습니다</translation>
    </message>
    <message>
        <source>a picture Pilvoro cannot play</source>
        <translation>Pilvoro에서 플레이할 수 없는 그림입니다</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>그런 파일이 없습니다</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>그림이 아닙니다</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>그림이 손상되었습니다</translation>
    </message>
    <message>
        <source>too large (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>너무 큽니다(%L1×%L2)</translation>
    </message>
    <message>
        <source>too small (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>너무 작습니다(%L1×%L2)</translation>
    </message>
    <message>
        <source>too large (%1)</source>
        <comment>a file&apos;s size</comment>
        <extracomment>The file&apos;s size.</extracomment>
        <translation>파일이 너무 큽니다(%1)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <extracomment>Reading the picture was stopped, as by a new game.</extracomment>
        <translation>취소되었습니다</translation>
    </message>
    <message>
        <source>it took too long to read</source>
        <translation>읽는 데 너무 오래 걸렸습니다</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (%1: %2)</source>
        <extracomment>The step that failed, then the system&apos;s error.</extracomment>
        <translation>이 환경에서는 그림을 안전하게 읽을 수 없습니다(%1: %2)</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture helper cannot be started: %1)</source>
        <extracomment>The system&apos;s error.</extracomment>
        <translation>이 환경에서는 그림을 안전하게 읽을 수 없습니다(그림 도우미를 시작할 수 없음: %1)</translation>
    </message>
    <message>
        <source>signal %1</source>
        <extracomment>A signal that stopped the picture reader, by its number.</extracomment>
        <translation>시그널 %1</translation>
    </message>
    <message>
        <source>this picture helper does not read HEIF pictures</source>
        <translation>이 그림 도우미는 HEIF 그림을 읽지 않습니다</translation>
    </message>
    <message>
        <source>this picture helper does not read AVIF pictures</source>
        <translation>이 그림 도우미는 AVIF 그림을 읽지 않습니다</translation>
    </message>
    <message>
        <source>this picture helper does not read JPEG XL pictures</source>
        <translation>이 그림 도우미는 JPEG XL 그림을 읽지 않습니다</translation>
    </message>
    <message>
        <source>this picture helper does not read this kind of picture</source>
        <translation>이 그림 도우미는 이런 종류의 그림을 읽지 않습니다</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture reader was stopped at system call %1)</source>
        <extracomment>The number of the system call the confinement refused.</extracomment>
        <translation>이 환경에서는 그림을 안전하게 읽을 수 없습니다(그림 읽기 프로그램이 시스템 호출 %1에서 중지됨)</translation>
    </message>
    <message>
        <source>the picture reader stopped (%1)</source>
        <extracomment>The signal that stopped it, as &quot;SIGSEGV&quot;.</extracomment>
        <translation>그림 읽기 프로그램이 중지되었습니다(%1)</translation>
    </message>
</context>
<context>
    <name>SystemAlert</name>
    <message>
        <source>Pilvoro&apos;s alert</source>
        <comment>the description of the alert&apos;s sound</comment>
        <translation>Pilvoro 알림음</translation>
    </message>
</context>
<context>
    <name>pilvoro::TForm1</name>
    <message>
        <source>pilvoro: cannot use %1: %2
</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; the line goes to the terminal.</extracomment>
        <translation>pilvoro: %1을(를) 사용할 수 없습니다: %2
</translation>
    </message>
    <message>
        <source>Pilvoro cannot use &quot;%1&quot;: %2</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; shown in a message box.</extracomment>
        <translation>Pilvoro에서 &quot;%1&quot;을(를) 사용할 수 없습니다: %2</translation>
    </message>
</context>
</TS>
