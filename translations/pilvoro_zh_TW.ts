<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>row %1 column %2</source>
        <comment>a place on the board, counted from the top left</comment>
        <translation>第 %1 列第 %2 欄</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <extracomment>The cell with no tile in it; the place follows.</extracomment>
        <translation>空格，%1</translation>
    </message>
    <message>
        <source>tile %1, in place, %2</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place of the cell, which is the tile&apos;s home.</extracomment>
        <translation>第 %1 塊，位置正確，%2</translation>
    </message>
    <message>
        <source>tile %1, home %2, now %3</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place where it belongs, %3 the place of the cell it is in.</extracomment>
        <translation>第 %1 塊，應在%2，目前在%3</translation>
    </message>
    <message>
        <source>Puzzle board, %1 by %2</source>
        <extracomment>The board as a screen reader names it: %1 columns by %2 rows.</extracomment>
        <translation>拼圖盤面，%1 × %2</translation>
    </message>
    <message>
        <source>The arrow keys slide a tile into the gap: Up slides the tile below the gap up, Left the tile to its right, and so on.</source>
        <translation>方向鍵把圖塊滑進空格：上鍵把空格下面的圖塊往上移，左鍵把空格右邊的圖塊往左移，其餘依此類推。</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第 %1 欄</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>No tile to the right of the gap</source>
        <translation>空格右邊沒有圖塊</translation>
    </message>
    <message>
        <source>No tile below the gap</source>
        <translation>空格下面沒有圖塊</translation>
    </message>
    <message>
        <source>No tile to the left of the gap</source>
        <translation>空格左邊沒有圖塊</translation>
    </message>
    <message>
        <source>No tile above the gap</source>
        <translation>空格上面沒有圖塊</translation>
    </message>
    <message>
        <source>The picture is complete. The Restart button deals a new game.</source>
        <translation>圖片完成了。按「重新開始」按鈕可以開始新的一局。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A sliding picture puzzle: 3×3, or the size --size asks for.</source>
        <translation>滑動拼圖遊戲：3×3，或 --size 指定的大小。</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>顯示此說明。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>顯示版本。</translation>
    </message>
    <message>
        <source>The board: N for N×N cells, or WxH for W columns of H rows, each from 2 to 8 (4 is the fifteen puzzle). 3x3 unless given.</source>
        <extracomment>N, W and H are written as they stand: the option takes them so.</extracomment>
        <translation>盤面大小：N 表示 N×N 格，WxH 表示 W 欄 H 列，每邊 2 到 8（4 就是十五拼圖）。未指定時為 3x3。</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>The name of the command line&apos;s picture file, as its help lists it.</extracomment>
        <translation>圖片</translation>
    </message>
    <message>
        <source>A JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF or BMP picture to play instead of the program&apos;s own.</source>
        <translation>要代替程式內建圖片來玩的 JPEG、PNG、HEIC、AVIF、WebP、JPEG XL、TIFF、GIF 或 BMP 圖片。</translation>
    </message>
    <message>
        <source>Usage: pilvoro [options] [picture]</source>
        <extracomment>&quot;pilvoro&quot; is the command, and stays as it is.</extracomment>
        <translation>用法：pilvoro [選項] [圖片]</translation>
    </message>
    <message numerus="yes">
        <source>one picture at most, not %n</source>
        <extracomment>How many pictures the command line named, always more than one.</extracomment>
        <translation>
            <numerusform>最多只能指定一張圖片，而不是 %n 張</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture&apos;s name is empty</source>
        <translation>圖片名稱是空的</translation>
    </message>
    <message>
        <source>no board of size &apos;%1&apos;: give N or WxH, each from %2 to %3</source>
        <extracomment>%1 is the size as the player wrote it; N, W and H are written as they stand.</extracomment>
        <translation>沒有「%1」這種大小的盤面：請指定 N 或 WxH，每邊從 %2 到 %3</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1（未安裝）</translation>
    </message>
    <message>
        <source>X, with DISPLAY unset</source>
        <translation>X，但未設定 DISPLAY</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot;</source>
        <translation>X 顯示器「%1」</translation>
    </message>
    <message>
        <source>Wayland display &quot;%1&quot;</source>
        <translation>Wayland 顯示器「%1」</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (no screen)</source>
        <translation>「%1」（沒有螢幕）</translation>
    </message>
    <message>
        <source>Qt started no window system</source>
        <translation>Qt 沒有啟動任何視窗系統</translation>
    </message>
    <message>
        <source>tried %1</source>
        <extracomment>The window systems tried, one after the other: &quot;X display &quot;:0&quot;, then Wayland display &quot;wayland-0&quot;&quot;.</extracomment>
        <translation>已嘗試 %1</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>，接著是 </translation>
    </message>
    <message>
        <source>pilvoro: cannot open a display (%1)
</source>
        <extracomment>What was tried follows in the brackets.</extracomment>
        <translation>pilvoro: 無法開啟顯示器（%1）
</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>%1 B</source>
        <extracomment>A file&apos;s size in bytes; %L1 writes the number in the language&apos;s own form.</extracomment>
        <translation>%L1 位元組</translation>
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
        <translation>無法設定資源限制</translation>
    </message>
    <message>
        <source>no way to give up privileges</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>無法放棄權限</translation>
    </message>
    <message>
        <source>no system-call filter</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>無法設定系統呼叫過濾器</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG</source>
        <extracomment>The picture&apos;s format is known, but not this variant of it.</extracomment>
        <translation>不支援的 JPEG 類型</translation>
    </message>
    <message>
        <source>an unsupported kind of PNG</source>
        <translation>不支援的 PNG 類型</translation>
    </message>
    <message>
        <source>an unsupported kind of HEIF picture</source>
        <translation>不支援的 HEIF 圖片類型</translation>
    </message>
    <message>
        <source>an unsupported kind of AVIF picture</source>
        <translation>不支援的 AVIF 圖片類型</translation>
    </message>
    <message>
        <source>an unsupported kind of WebP picture</source>
        <translation>不支援的 WebP 圖片類型</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG XL picture</source>
        <translation>不支援的 JPEG XL 圖片類型</translation>
    </message>
    <message>
        <source>an unsupported kind of TIFF picture</source>
        <translation>不支援的 TIFF 圖片類型</translation>
    </message>
    <message>
        <source>an unsupported kind of GIF picture</source>
        <translation>不支援的 GIF 圖片類型</translation>
    </message>
    <message>
        <source>an unsupported kind of BMP picture</source>
        <translation>不支援的 BMP 圖片類型</translation>
    </message>
    <message>
        <source>an unsupported kind of picture</source>
        <translation>不支援的圖片類型</translation>
    </message>
    <message>
        <source>an SVG drawing, which Pilvoro cannot play</source>
        <translation>這是 SVG 繪圖，Pilvoro 無法拿它來玩</translation>
    </message>
    <message>
        <source>a Photoshop document, which Pilvoro cannot play</source>
        <translation>這是 Photoshop 文件，Pilvoro 無法拿它來玩</translation>
    </message>
    <message>
        <source>a camera&apos;s raw photo, which Pilvoro cannot play</source>
        <translation>這是相機的 RAW 原始相片，Pilvoro 無法拿它來玩</translation>
    </message>
    <message>
        <source>a picture Pilvoro cannot play</source>
        <translation>這是 Pilvoro 無法拿來玩的圖片</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>沒有這個檔案</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>這是資料夾</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>不是圖片</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>圖片已損壞</translation>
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
        <translation>檔案太大（%1）</translation>
    </message>
    <message>
        <source>cancelled</source>
        <extracomment>Reading the picture was stopped, as by a new game.</extracomment>
        <translation>已取消</translation>
    </message>
    <message>
        <source>it took too long to read</source>
        <translation>讀取時間過長</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (%1: %2)</source>
        <extracomment>The step that failed, then the system&apos;s error.</extracomment>
        <translation>無法在這裡安全地讀取圖片（%1：%2）</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture helper cannot be started: %1)</source>
        <extracomment>The system&apos;s error.</extracomment>
        <translation>無法在這裡安全地讀取圖片（無法啟動圖片輔助程式：%1）</translation>
    </message>
    <message>
        <source>signal %1</source>
        <extracomment>A signal that stopped the picture reader, by its number.</extracomment>
        <translation>訊號 %1</translation>
    </message>
    <message>
        <source>this picture helper does not read HEIF pictures</source>
        <translation>這個圖片輔助程式不讀取 HEIF 圖片</translation>
    </message>
    <message>
        <source>this picture helper does not read AVIF pictures</source>
        <translation>這個圖片輔助程式不讀取 AVIF 圖片</translation>
    </message>
    <message>
        <source>this picture helper does not read JPEG XL pictures</source>
        <translation>這個圖片輔助程式不讀取 JPEG XL 圖片</translation>
    </message>
    <message>
        <source>this picture helper does not read this kind of picture</source>
        <translation>這個圖片輔助程式不讀取這種圖片</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture reader was stopped at system call %1)</source>
        <extracomment>The number of the system call the confinement refused.</extracomment>
        <translation>無法在這裡安全地讀取圖片（圖片讀取程式在系統呼叫 %1 時被停止）</translation>
    </message>
    <message>
        <source>the picture reader stopped (%1)</source>
        <extracomment>The signal that stopped it, as &quot;SIGSEGV&quot;.</extracomment>
        <translation>圖片讀取程式已停止（%1）</translation>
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
        <translation>pilvoro: 無法使用 %1：%2
</translation>
    </message>
    <message>
        <source>Pilvoro cannot use &quot;%1&quot;: %2</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; shown in a message box.</extracomment>
        <translation>Pilvoro 無法使用「%1」：%2</translation>
    </message>
</context>
</TS>
