<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>row %1 column %2</source>
        <comment>a place on the board, counted from the top left</comment>
        <translation>第 %1 行第 %2 列</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <extracomment>The cell with no tile in it; the place follows.</extracomment>
        <translation>空格，%1</translation>
    </message>
    <message>
        <source>tile %1, in place, %2</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place of the cell, which is the tile&apos;s home.</extracomment>
        <translation>第 %1 块，位置正确，%2</translation>
    </message>
    <message>
        <source>tile %1, home %2, now %3</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place where it belongs, %3 the place of the cell it is in.</extracomment>
        <translation>第 %1 块，应在%2，现在在%3</translation>
    </message>
    <message>
        <source>Puzzle board, %1 by %2</source>
        <extracomment>The board as a screen reader names it: %1 columns by %2 rows.</extracomment>
        <translation>拼图盘面，%1 × %2</translation>
    </message>
    <message>
        <source>The arrow keys slide a tile into the gap: Up slides the tile below the gap up, Left the tile to its right, and so on.</source>
        <translation>方向键把图块滑进空格：上键把空格下面的图块向上移，左键把空格右边的图块向左移，其余以此类推。</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>No tile to the right of the gap</source>
        <translation>空格右边没有图块</translation>
    </message>
    <message>
        <source>No tile below the gap</source>
        <translation>空格下面没有图块</translation>
    </message>
    <message>
        <source>No tile to the left of the gap</source>
        <translation>空格左边没有图块</translation>
    </message>
    <message>
        <source>No tile above the gap</source>
        <translation>空格上面没有图块</translation>
    </message>
    <message>
        <source>The picture is complete. The Restart button deals a new game.</source>
        <translation>图片完成了。按“重新開始”按钮可以开始新的一局。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A sliding picture puzzle: 3×3, or the size --size asks for.</source>
        <translation>滑块拼图游戏：3×3，或 --size 指定的大小。</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>The board: N for N×N cells, or WxH for W columns of H rows, each from 2 to 8 (4 is the fifteen puzzle). 3x3 unless given.</source>
        <extracomment>N, W and H are written as they stand: the option takes them so.</extracomment>
        <translation>盘面：N 表示 N×N 格，WxH 表示 W 列 H 行，每边 2 到 8（4 即十五数码拼图）。未指定时为 3x3。</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>The name of the command line&apos;s picture file, as its help lists it.</extracomment>
        <translation>图片</translation>
    </message>
    <message>
        <source>A JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF or BMP picture to play instead of the program&apos;s own.</source>
        <translation>用来代替程序自带图片的 JPEG、PNG、HEIC、AVIF、WebP、JPEG XL、TIFF、GIF 或 BMP 图片。</translation>
    </message>
    <message>
        <source>Usage: pilvoro [options] [picture]</source>
        <extracomment>&quot;pilvoro&quot; is the command, and stays as it is.</extracomment>
        <translation>用法：pilvoro [选项] [图片]</translation>
    </message>
    <message numerus="yes">
        <source>one picture at most, not %n</source>
        <extracomment>How many pictures the command line named, always more than one.</extracomment>
        <translation>
            <numerusform>最多只能指定一张图片，而不是 %n 张</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture&apos;s name is empty</source>
        <translation>图片名称为空</translation>
    </message>
    <message>
        <source>no board of size &apos;%1&apos;: give N or WxH, each from %2 to %3</source>
        <extracomment>%1 is the size as the player wrote it; N, W and H are written as they stand.</extracomment>
        <translation>没有“%1”这种大小的盘面：请指定 N 或 WxH，每边从 %2 到 %3</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1（未安装）</translation>
    </message>
    <message>
        <source>X, with DISPLAY unset</source>
        <translation>X，但未设置 DISPLAY</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot;</source>
        <translation>X 显示器“%1”</translation>
    </message>
    <message>
        <source>Wayland display &quot;%1&quot;</source>
        <translation>Wayland 显示器“%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (no screen)</source>
        <translation>“%1”（没有屏幕）</translation>
    </message>
    <message>
        <source>Qt started no window system</source>
        <translation>Qt 没有启动任何窗口系统</translation>
    </message>
    <message>
        <source>tried %1</source>
        <extracomment>The window systems tried, one after the other: &quot;X display &quot;:0&quot;, then Wayland display &quot;wayland-0&quot;&quot;.</extracomment>
        <translation>已尝试 %1</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>，然后是 </translation>
    </message>
    <message>
        <source>pilvoro: cannot open a display (%1)
</source>
        <extracomment>What was tried follows in the brackets.</extracomment>
        <translation>pilvoro: 无法打开显示器（%1）
</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>%1 B</source>
        <extracomment>A file&apos;s size in bytes; %L1 writes the number in the language&apos;s own form.</extracomment>
        <translation>%L1 字节</translation>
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
        <translation>无法设置资源限制</translation>
    </message>
    <message>
        <source>no way to give up privileges</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>无法放弃权限</translation>
    </message>
    <message>
        <source>no system-call filter</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>无法设置系统调用过滤器</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG</source>
        <extracomment>The picture&apos;s format is known, but not this variant of it.</extracomment>
        <translation>不支持的 JPEG 类型</translation>
    </message>
    <message>
        <source>an unsupported kind of PNG</source>
        <translation>不支持的 PNG 类型</translation>
    </message>
    <message>
        <source>an unsupported kind of HEIF picture</source>
        <translation>不支持的 HEIF 图片类型</translation>
    </message>
    <message>
        <source>an unsupported kind of AVIF picture</source>
        <translation>不支持的 AVIF 图片类型</translation>
    </message>
    <message>
        <source>an unsupported kind of WebP picture</source>
        <translation>不支持的 WebP 图片类型</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG XL picture</source>
        <translation>不支持的 JPEG XL 图片类型</translation>
    </message>
    <message>
        <source>an unsupported kind of TIFF picture</source>
        <translation>不支持的 TIFF 图片类型</translation>
    </message>
    <message>
        <source>an unsupported kind of GIF picture</source>
        <translation>不支持的 GIF 图片类型</translation>
    </message>
    <message>
        <source>an unsupported kind of BMP picture</source>
        <translation>不支持的 BMP 图片类型</translation>
    </message>
    <message>
        <source>an unsupported kind of picture</source>
        <translation>不支持的图片类型</translation>
    </message>
    <message>
        <source>an SVG drawing, which Pilvoro cannot play</source>
        <translation>这是 SVG 矢量图，Pilvoro 无法用它来玩</translation>
    </message>
    <message>
        <source>a Photoshop document, which Pilvoro cannot play</source>
        <translation>这是 Photoshop 文档，Pilvoro 无法用它来玩</translation>
    </message>
    <message>
        <source>a camera&apos;s raw photo, which Pilvoro cannot play</source>
        <translation>这是相机的 RAW 原始照片，Pilvoro 无法用它来玩</translation>
    </message>
    <message>
        <source>a picture Pilvoro cannot play</source>
        <translation>这是 Pilvoro 无法用来玩的图片</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>没有该文件</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>不是图片</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>图片已损坏</translation>
    </message>
    <message>
        <source>too large (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>太大（%L1×%L2）</translation>
    </message>
    <message>
        <source>too small (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>太小（%L1×%L2）</translation>
    </message>
    <message>
        <source>too large (%1)</source>
        <comment>a file&apos;s size</comment>
        <extracomment>The file&apos;s size.</extracomment>
        <translation>文件太大（%1）</translation>
    </message>
    <message>
        <source>cancelled</source>
        <extracomment>Reading the picture was stopped, as by a new game.</extracomment>
        <translation>已取消</translation>
    </message>
    <message>
        <source>it took too long to read</source>
        <translation>读取时间过长</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (%1: %2)</source>
        <extracomment>The step that failed, then the system&apos;s error.</extracomment>
        <translation>无法在此安全地读取图片（%1：%2）</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture helper cannot be started: %1)</source>
        <extracomment>The system&apos;s error.</extracomment>
        <translation>无法在此安全地读取图片（无法启动图片辅助程序：%1）</translation>
    </message>
    <message>
        <source>signal %1</source>
        <extracomment>A signal that stopped the picture reader, by its number.</extracomment>
        <translation>信号 %1</translation>
    </message>
    <message>
        <source>this picture helper does not read HEIF pictures</source>
        <translation>此图片辅助程序不读取 HEIF 图片</translation>
    </message>
    <message>
        <source>this picture helper does not read AVIF pictures</source>
        <translation>此图片辅助程序不读取 AVIF 图片</translation>
    </message>
    <message>
        <source>this picture helper does not read JPEG XL pictures</source>
        <translation>此图片辅助程序不读取 JPEG XL 图片</translation>
    </message>
    <message>
        <source>this picture helper does not read this kind of picture</source>
        <translation>此图片辅助程序不读取这种图片</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture reader was stopped at system call %1)</source>
        <extracomment>The number of the system call the confinement refused.</extracomment>
        <translation>无法在此安全地读取图片（图片读取程序在系统调用 %1 时被停止）</translation>
    </message>
    <message>
        <source>the picture reader stopped (%1)</source>
        <extracomment>The signal that stopped it, as &quot;SIGSEGV&quot;.</extracomment>
        <translation>图片读取程序已停止（%1）</translation>
    </message>
</context>
<context>
    <name>SystemAlert</name>
    <message>
        <source>Pilvoro&apos;s alert</source>
        <comment>the description of the alert&apos;s sound</comment>
        <translation>Pilvoro 的提示音</translation>
    </message>
</context>
<context>
    <name>pilvoro::TForm1</name>
    <message>
        <source>pilvoro: cannot use %1: %2
</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; the line goes to the terminal.</extracomment>
        <translation>pilvoro: 无法使用 %1：%2
</translation>
    </message>
    <message>
        <source>Pilvoro cannot use &quot;%1&quot;: %2</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; shown in a message box.</extracomment>
        <translation>Pilvoro 无法使用“%1”：%2</translation>
    </message>
</context>
</TS>
