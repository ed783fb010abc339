<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>文件菜单</source>
        <translation>File menu</translation>
    </message>
    <message>
        <source>帮助菜单</source>
        <translation>Help menu</translation>
    </message>
    <message>
        <source>在已知三角形 ABC 之外插入新点 P：八个观测角按两组条件平差，给出闭合差、权倒数、精度与 P 的坐标，并可打印、复制或保存计算表。</source>
        <translation>Inserts a new point P outside the known triangle ABC: the eight observed angles are adjusted by conditions in two groups, giving the misclosures, weight reciprocals, precision and the coordinates of P; the computation sheet can be printed, copied or saved.</translation>
    </message>
    <message>
        <source>许可证：MIT</source>
        <translation>Licence: MIT</translation>
    </message>
    <message>
        <source>快捷键（计算表的操作也可在窗口空白处单击右键打开）：</source>
        <translation>Keys (the sheet&apos;s commands are also on a right-click on the window&apos;s background):</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>%1：无法创建此文件夹</source>
        <translation>%1: cannot make this folder</translation>
    </message>
    <message>
        <source>%1:%2: 列 %3：%4</source>
        <translation>%1:%2: column %3: %4</translation>
    </message>
    <message>
        <source>%1：这就是图形文件，结果不能写在它上面</source>
        <translation>%1: this is the figure file itself; the results cannot be written over it</translation>
    </message>
    <message>
        <source>图形检核不通过</source>
        <translation>the figure cannot be right</translation>
    </message>
    <message>
        <source>计算表未保存</source>
        <translation>sheet not saved</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>显示本帮助后退出</source>
        <translation>show this help and exit</translation>
    </message>
    <message>
        <source>显示版本后退出</source>
        <translation>show the version and exit</translation>
    </message>
    <message>
        <source>本次按某一限差等级检验图形，在窗口中或用 --batch 时，不论设置
如何：不检验、二等、三等、四等、一级 或 二级（或 none、
second-order、third-order、fourth-order、first-class、
second-class）。未知的名称是用法错误（状态 2）。</source>
        <translation>judge the figures against a survey grade for this session, in the window
or with --batch, whatever the setting: none, second-order, third-order,
fourth-order, first-class or second-class (or 不检验, 二等, 三等, 四等,
一级, 二级). An unknown name is a usage error (status 2).</translation>
    </message>
    <message>
        <source>示例：</source>
        <translation>Example:</translation>
    </message>
    <message>
        <source>无法写入标准输出</source>
        <translation>cannot write to standard output</translation>
    </message>
    <message>
        <source>Velmora 在已知点 A、B、C 构成的三角形之外插入新点 P，将大地四边形的八个
观测角分两组按条件平差。坐标、点名和观测角在窗口的提示框中输入，或从观测
数据文件（与 --batch 读的 CSV 文件相同）中打开：Ctrl+O、“文件 &gt; 最近打开”，
或把文件拖到窗口上；文件中有多个图形时选择其一。一次计算的计算表可以打印、
复制或保存为 PDF 文件；其输入可用 Ctrl+S 保存为观测数据文件：从文件打开的
图形写回它在原文件中的那一行，其他行、其他列、备注和文件的编码都不变；也可
另存为新文件，备注随图形一起保存。窗口只写操作员选定的文件。程序保存两项
设置：“设置 &gt; 限差等级”中选定的等级和最近打开的文件，存在
~/.config/velmora/velmora.conf（QSettings）中；无法保存时窗口会说明一次。</source>
        <translation>Velmora inserts a new point P outside a triangle of known points A, B and C and adjusts
the eight observed angles of the braced quadrilateral by condition adjustment in two
groups. The coordinates, the point name and the angles are typed into the window&apos;s
prompts, or opened from a figure file (the CSV file that --batch reads) with Ctrl+O,
File &gt; Open Recent, or by dropping the file on the window; from a file of several
figures, one is chosen. The computation sheet of a run can be printed, copied, or
saved as a PDF file. Ctrl+S saves the run&apos;s inputs as a figure file: a figure opened
from a file is written back into its own row of that file, every other row, column and
remark and the file&apos;s encoding kept; saved as a new file, the figure takes its remarks
with it. The window writes only the files the operator chooses. It keeps two settings,
the grade chosen in Settings &gt; Survey grade and the files opened last, in
~/.config/velmora/velmora.conf (QSettings); when they cannot be saved, the window
says so once.</translation>
    </message>
    <message>
        <source>不用窗口和显示器，计算 CSV 文件中的每个图形。表头一行列出
name,Xa,Ya,Xb,Yb,Xc,Yc,b1,...,b8 各列，次序不限；每个值按
在其提示框中输入的同样文字读取（角度为 D.MMSS）；其他列照抄
到结果中。文件为 UTF-8（有无字节顺序标记均可）；整个文件都是
GB18030 而不是 UTF-8 时按 GB18030 读取。须是普通文件，不能是
管道或设备。每个图形行对应一个结果行，次序相同：line、name、
status（ok；计算中止时为窗口所示的中止原因；图形检核不通过；
计算表未保存，其原因在 place 列；不是图形的行为 error）、
place、XpA,YpA,XpB,YpB,XpC,YpC、w1,w2,w(1),w(2),w(3),w(4)、
mb,1/Pb,1/Ps,md,m（均同窗口所示，不带单位）、suspect（τ 检验：
B（k）、无 或 未作）、grade（等级名称）、verdict（合格，或 超限
及超出限差的量：超限 w1 w(4)），无等级时这两列为空、check（图形
为何不可能正确，如 A 与 B 颠倒；可能正确时为空），然后是其他列。
以 = + - @、制表符或回车开头而不是数值的名称和备注，前面加 &apos;
写出，使电子表格把它显示为文字而不当作公式执行。结果中的文字
与提示语言相同（LANGUAGE、LANG）；列名和 ok、error 始终不变。</source>
        <translation>compute every figure of a CSV file without a window or display. A header
row names the columns name,Xa,Ya,Xb,Yb,Xc,Yc,b1,...,b8 in any order; each
value is read as the same text typed at its prompt (angles D.MMSS); other
columns are carried to the results. UTF-8, with or without a byte-order
mark; GB18030 when the whole file is GB18030 and not UTF-8. It must be a
regular file, not a pipe or a device. One results row per figure row, in
order: line, name, status (ok; the failure in the window&apos;s words; the
figure cannot be right; sheet not saved, with the reason in place; or
error for a row that is no figure), place, XpA,YpA,XpB,YpB,XpC,YpC,
w1,w2,w(1),w(2),w(3),w(4), mb,1/Pb,1/Ps,md,m (each as the window shows
it, without unit), suspect (the tau test: B(k), none, or not made), grade
(the grade&apos;s name), verdict (within, or beyond and the quantities beyond
their limits: beyond w1 w(4)), both empty without a grade, check (why a
figure cannot be right, such as A and B swapped; empty when it can), then
the extra columns. A name or remark that begins with = + - @, a tab or a
carriage return and is no number is written after a &apos;, so that a
spreadsheet shows it as text and runs no formula. The words of the
results are in the language of the messages (LANGUAGE, LANG); the column
names, ok and error are always the same.</translation>
    </message>
    <message>
        <source>把结果写入该文件（UTF-8，带字节顺序标记），而不是写到
标准输出。普通文件在写完后才整体替换，写入失败时旧文件
原样不变；设备、FIFO 和 /dev/stdout 照原样写入，从不
替换。不能是图形文件本身。</source>
        <translation>write the results there (UTF-8 with a byte-order mark) instead of to
standard output. A regular file is replaced whole once the results are
complete, and stays as it was when writing fails; a device, a FIFO or
/dev/stdout is written into as it is, never replaced. It cannot be the
figure file itself.</translation>
    </message>
    <message>
        <source>把每个算出的图形的 PDF 计算表保存到 DIR 中，文件名同窗口
建议的名称；已有的文件或链接从不替换，也不跟随：
P (2).pdf。无法保存的计算表是该行的问题，批处理继续。</source>
        <translation>save a PDF computation sheet of each computed figure in DIR, named as
the window proposes; an existing file or link is never replaced nor
followed: P (2).pdf. A sheet that cannot be saved is its row&apos;s problem,
and the batch goes on.</translation>
    </message>
    <message>
        <source>--batch 的退出状态：0 每个图形都已算出，1 有行计算中止、不是图形、
图形检核不通过或计算表未保存（结果仍然完整），2 用法错误，或图形
文件、结果文件无法读写。--reduce 同此。</source>
        <translation>Exit status of --batch: 0 every figure computed, 1 some row failed, was no figure, cannot be
right or lost its sheet (the results still complete), 2 a usage error, or a figure file or
results file that cannot be read or written. The same for --reduce.</translation>
    </message>
    <message>
        <source>%1 只用于 --batch</source>
        <translation>%1 is for --batch only</translation>
    </message>
    <message>
        <source>%1 后面缺少值</source>
        <translation>%1 needs a value after it</translation>
    </message>
    <message>
        <source>多余的参数：%1</source>
        <translation>one argument too many: %1</translation>
    </message>
    <message>
        <source>未知的参数：%1</source>
        <translation>unknown argument: %1</translation>
    </message>
    <message>
        <source>--batch 不接受 %1</source>
        <translation>--batch takes no %1</translation>
    </message>
    <message>
        <source>--reduce 不接受 %1</source>
        <translation>--reduce takes no %1</translation>
    </message>
    <message>
        <source>%1 给了两次</source>
        <translation>%1 is given twice</translation>
    </message>
    <message>
        <source>与 --batch 同用：b1 至 b8 各列均为空的图形行，按 P 的点名从该方向
观测文件取八个角（同 --reduce 的结果）；文件中没有该点名时，该行
为 error（列 b1）。</source>
        <translation>with --batch: a figure row whose columns b1 to b8 are all empty takes
its eight angles from this file of direction readings by P&apos;s name (as
--reduce gives them); a name the file has no directions for makes the
row an error (column b1).</translation>
    </message>
    <message>
        <source>不用窗口，按方向观测法归算方向观测文件。表头一行列出
name,station,round,target,left,right 各列，次序不限：P 的点名、
测站（A、B、C、P）、测回数、照准点、盘左和盘右读数（D.MMSS，
秒可带小数）；同一测站同一测回的各行为观测次序，末行重复起始
方向时为归零观测。每个图形一行结果：line、name、status（ok 或
error）、b1..b8（D.MMSS，至 0.1″），各测站的 2C 互差、半测回
归零差、测回较差（A_2C,A_closing,A_rounds,... 秒，至 0.1″；不归零
时归零差为空），grade、instrument、verdict（合格，或 超限 及超限的
测站与项目：超限 A 2C互差），然后是其他列。限差按 GB 50026-2007
表 3.3.8 的方向观测法技术要求。有错的图形不作计算，其行号和列名
写到标准错误。-o 和 --grade 同 --batch。</source>
        <translation>reduce a file of direction readings by the direction method, without a
window. A header row names the columns name,station,round,target,left,
right in any order: P&apos;s name, the station (A, B, C, P), the round, the
target, and the face-left and face-right readings (D.MMSS, seconds may
have decimals); the rows of one station and round are the observing
order, and a last row repeating the first target closes the round. One
results row per figure: line, name, status (ok or error), b1..b8
(D.MMSS to 0.1&quot;), each station&apos;s 2C spread, half-round closing and
spread over the rounds (A_2C,A_closing,A_rounds,... seconds to 0.1&quot;;
the closing is empty where no round closes), grade, instrument,
verdict (within, or beyond with the stations and checks beyond their
limits: beyond A 2C spread), then the other columns. The limits are those of the
direction method in GB 50026-2007, table 3.3.8. A figure with a fault
is not reduced; its line and column go to standard error. -o and
--grade as with --batch.</translation>
    </message>
    <message>
        <source>与 --reduce 同用：仪器等级（1″、2″ 或 6″ 级），默认 2。四等及以上
不允许 6″ 级仪器（超限 仪器等级）；一级及以下的 1″ 级仪器按 2″ 级
的限差检验。</source>
        <translation>with --reduce: the instrument&apos;s class (1&quot;, 2&quot; or 6&quot;), 2 unless given.
Fourth order and above do not allow a 6&quot; instrument (beyond instrument
class); a 1&quot; instrument at first class and below has the 2&quot; limits.</translation>
    </message>
    <message>
        <source>把每个算出的图形按比例尺绘成 SVG 保存到 DIR 中，文件名
同计算表，后缀为 .svg；已有的文件从不替换</source>
        <translation>save each computed figure drawn to scale as SVG in DIR, named
as its sheet with .svg; an existing file is never replaced</translation>
    </message>
</context>
<context>
    <name>Directions</name>
    <message>
        <source>点名不是 A、B、C 或 P</source>
        <translation>the point is not A, B, C or P</translation>
    </message>
    <message>
        <source>测回数不是 1 起的整数</source>
        <translation>the round is not a whole number from 1</translation>
    </message>
    <message>
        <source>读数不是 D.MMSS 的角度</source>
        <translation>the reading is no angle D.MMSS</translation>
    </message>
    <message>
        <source>读数不小于 360°</source>
        <translation>the reading is 360° or more</translation>
    </message>
    <message>
        <source>照准点就是测站</source>
        <translation>the target is the station itself</translation>
    </message>
    <message>
        <source>同一测回中此方向观测了两次</source>
        <translation>the target is observed twice in the round</translation>
    </message>
    <message>
        <source>测站的方向数不是三个</source>
        <translation>the station has other than three targets</translation>
    </message>
    <message>
        <source>这一测回缺少方向 %1</source>
        <translation>the round has no direction to %1</translation>
    </message>
    <message>
        <source>没有测站 %1 的观测</source>
        <translation>there are no readings at station %1</translation>
    </message>
    <message>
        <source>2C互差</source>
        <translation>2C spread</translation>
    </message>
    <message>
        <source>归零差</source>
        <translation>closing</translation>
    </message>
    <message>
        <source>测回差</source>
        <translation>round spread</translation>
    </message>
    <message>
        <source>仪器等级</source>
        <translation>instrument class</translation>
    </message>
    <message>
        <source>没有“%1”这一仪器等级；可选：1、2、6</source>
        <translation>no instrument class is called “%1”; the classes are: 1, 2, 6</translation>
    </message>
</context>
<context>
    <name>Drawing</name>
    <message>
        <source>图形 %1</source>
        <translation>Figure %1</translation>
    </message>
    <message>
        <source>导出图形</source>
        <translation>Export Figure</translation>
    </message>
    <message>
        <source>SVG 文件 (*.svg)</source>
        <translation>SVG files (*.svg)</translation>
    </message>
    <message>
        <source>PNG 图像 (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>图形</source>
        <translation>&amp;Figure</translation>
    </message>
    <message>
        <source>导出图形…</source>
        <translation>E&amp;xport Figure…</translation>
    </message>
    <message>
        <source>复制图形</source>
        <translation>Copy &amp;Figure</translation>
    </message>
    <message>
        <source>查看(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>图形未能导出，未写入任何文件。

%1

%2</source>
        <translation>The figure could not be exported; no file was written.

%1

%2</translation>
    </message>
    <message>
        <source>北</source>
        <translation>N</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>1σ</source>
        <translation>1σ</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>误差椭圆放大 %1 倍（%2，%3 %）</source>
        <translation>Error ellipse magnified %1 times (%2, %3 %)</translation>
    </message>
    <message>
        <source>b%1*：τ 检验可疑角</source>
        <translation>b%1*: suspect angle of the τ test</translation>
    </message>
    <message>
        <source>比例尺 1 : %1</source>
        <translation>Scale 1 : %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>A点纵座标 Xa</source>
        <translation>northing Xa of A</translation>
    </message>
    <message>
        <source>A点横座标 Ya</source>
        <translation>easting Ya of A</translation>
    </message>
    <message>
        <source>B点纵座标 Xb</source>
        <translation>northing Xb of B</translation>
    </message>
    <message>
        <source>B点横座标 Yb</source>
        <translation>easting Yb of B</translation>
    </message>
    <message>
        <source>C点纵座标 Xc</source>
        <translation>northing Xc of C</translation>
    </message>
    <message>
        <source>C点横座标 Yc</source>
        <translation>easting Yc of C</translation>
    </message>
    <message>
        <source>观测角 B(%1)</source>
        <translation>observed angle B(%1)</translation>
    </message>
    <message>
        <source>观测角 B(%1) 的极条件系数</source>
        <translation>pole condition coefficient of observed angle B(%1)</translation>
    </message>
    <message>
        <source>第一组条件方程式闭合差</source>
        <translation>misclosures of the first group of conditions</translation>
    </message>
    <message>
        <source>已知边长和方位角</source>
        <translation>known sides and azimuths</translation>
    </message>
    <message>
        <source>第二组条件方程式闭合差</source>
        <translation>misclosures of the second group of conditions</translation>
    </message>
    <message>
        <source>第二组条件方程式系数</source>
        <translation>coefficients of the second group of conditions</translation>
    </message>
    <message>
        <source>权函数式系数</source>
        <translation>coefficients of the weight functions</translation>
    </message>
    <message>
        <source>法方程式</source>
        <translation>normal equations</translation>
    </message>
    <message>
        <source>方位角和边长的权倒数</source>
        <translation>weight reciprocals of the azimuth and the side</translation>
    </message>
    <message>
        <source>法方程式的联系数</source>
        <translation>correlates of the normal equations</translation>
    </message>
    <message>
        <source>第二组改正数</source>
        <translation>corrections of the second group</translation>
    </message>
    <message>
        <source>待定点座标</source>
        <translation>coordinates of the new point</translation>
    </message>
    <message>
        <source>精度评定</source>
        <translation>precision assessment</translation>
    </message>
    <message>
        <source>输入的不是数值</source>
        <translation>the input is not a number</translation>
    </message>
    <message>
        <source>除数为零</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>数值溢出</source>
        <translation>numeric overflow</translation>
    </message>
    <message>
        <source>函数参数无效</source>
        <translation>invalid function argument</translation>
    </message>
    <message>
        <source>计算中止: %1。</source>
        <translation>Computation stopped: %1.</translation>
    </message>
    <message>
        <source>出错位置: %1。</source>
        <translation>Where: %1.</translation>
    </message>
    <message>
        <source>窗口中保留已经写出的内容。</source>
        <translation>The window keeps what has been written.</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>是文件夹，不是文件</source>
        <translation>is a directory</translation>
    </message>
    <message>
        <source>文件不是 UTF-8，而本系统无法读取 GB18030</source>
        <translation>the file is neither UTF-8 nor GB18030, which this system cannot read</translation>
    </message>
    <message>
        <source>文件没有表头行</source>
        <translation>the file has no header row</translation>
    </message>
    <message>
        <source>表头中 %1 列出现两次</source>
        <translation>the header names the column %1 twice</translation>
    </message>
    <message>
        <source>正在读取观测数据…</source>
        <translation>Reading the figures…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在读取观测数据：已读 %1 行</source>
        <translation>Reading the figures: %1 rows read</translation>
    </message>
    <message>
        <source>文件在读取之后已被改动：第 %1 行不再是图形 %2，文件未写入</source>
        <translation>the file has changed since it was read: line %1 no longer holds the figure %2, so nothing was written</translation>
    </message>
    <message>
        <source>是设备，不是文件</source>
        <translation>is a device, not a file</translation>
    </message>
    <message>
        <source>是管道，不是文件：图形文件要从头读两遍，请先把数据存为文件</source>
        <translation>is a pipe, not a file: a figure file is read twice from its start, so save the data as a file first</translation>
    </message>
    <message>
        <source>文件是 UTF-16 编码（Excel 存为“Unicode 文本”时即如此）；请在 Excel 中另存为“CSV UTF-8（逗号分隔）”</source>
        <translation>the file is in UTF-16, as Excel saves &quot;Unicode Text&quot;; in Excel, save it as &quot;CSV UTF-8 (Comma delimited)&quot;</translation>
    </message>
    <message>
        <source>第 %1 行长于 %2 字节，不会是表头：文件没有换行，或不是 CSV 文件</source>
        <translation>line %1 is longer than %2 bytes, so it is no header: the file has no line breaks, or is no CSV file</translation>
    </message>
    <message>
        <source>各列以分号（;）分隔，小数大概以逗号书写，如德语等地区的 Excel 所存；请存为以逗号分隔各列、以点号书写小数的 CSV 文件</source>
        <translation>the columns are separated by semicolons (;) and the decimals probably written with commas, as Excel saves CSV in German and other languages; save it as CSV with commas between the columns and points in the decimals</translation>
    </message>
    <message>
        <source>表头没有 %1 列</source>
        <translation>the header has no column %1</translation>
    </message>
</context>
<context>
    <name>Grade</name>
    <message>
        <source>不检验</source>
        <translation>not judged</translation>
    </message>
    <message>
        <source>二等</source>
        <translation>second order</translation>
    </message>
    <message>
        <source>三等</source>
        <translation>third order</translation>
    </message>
    <message>
        <source>四等</source>
        <translation>fourth order</translation>
    </message>
    <message>
        <source>一级</source>
        <translation>first class</translation>
    </message>
    <message>
        <source>二级</source>
        <translation>second class</translation>
    </message>
    <message>
        <source>边长 %1 = %2 米，不为正</source>
        <translation>side %1 = %2 m, not positive</translation>
    </message>
    <message>
        <source>%1，为负</source>
        <translation>%1, negative</translation>
    </message>
    <message>
        <source>%1，远超限差</source>
        <translation>%1, far beyond any limit</translation>
    </message>
    <message>
        <source>没有名为“%1”的限差等级；可选：%2</source>
        <translation>no survey grade is called “%1”; the grades are: %2</translation>
    </message>
    <message>
        <source>合格</source>
        <translation>within</translation>
    </message>
    <message>
        <source>超限</source>
        <translation>beyond</translation>
    </message>
    <message>
        <source>未完成</source>
        <translation>incomplete</translation>
    </message>
    <message>
        <source>%1 = %2，%3（%4限差 ±%5）</source>
        <translation>%1 = %2, %3 (%4 limit ±%5)</translation>
    </message>
    <message>
        <source>图形检核不通过：%1；请检查 A、B、C 的次序与输入</source>
        <translation>the figure cannot be right: %1; check the order of A, B, C and what was typed</translation>
    </message>
    <message>
        <source>未作</source>
        <translation>not made</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source> </source>
        <comment>between the names of the grades</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>；</source>
        <comment>between the findings</comment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>GradeChoice</name>
    <message>
        <source>设置(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>限差等级</source>
        <translation>Survey &amp;grade</translation>
    </message>
    <message>
        <source>限差等级：%1</source>
        <translation>Survey grade: %1</translation>
    </message>
    <message>
        <source>；估计误差约 %1%2 秒</source>
        <translation>; estimated error about %1%2 sec</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>无法启动窗口程序 %1：%2</source>
        <translation>cannot start the window program %1: %2</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>（起始座标）</source>
        <translation>(Known points)</translation>
    </message>
    <message>
        <source>   A点    纵座标Xa</source>
        <translation>A northing Xa</translation>
    </message>
    <message>
        <source>   A点   横座标Ya</source>
        <translation>A easting Ya</translation>
    </message>
    <message>
        <source>   B点   纵座标Xb</source>
        <translation>B northing Xb</translation>
    </message>
    <message>
        <source>   B点   横座标Yb</source>
        <translation>B easting Yb</translation>
    </message>
    <message>
        <source>   C点   纵座标Xc</source>
        <translation>C northing Xc</translation>
    </message>
    <message>
        <source>   C点   横座标Yc</source>
        <translation>C easting Yc</translation>
    </message>
    <message>
        <source>（观测角值）</source>
        <translation>(Observed angles)</translation>
    </message>
    <message>
        <source>B（1）</source>
        <translation>B(1)</translation>
    </message>
    <message>
        <source>B（2）</source>
        <translation>B(2)</translation>
    </message>
    <message>
        <source>B（3）</source>
        <translation>B(3)</translation>
    </message>
    <message>
        <source>B（4）</source>
        <translation>B(4)</translation>
    </message>
    <message>
        <source>B（5）</source>
        <translation>B(5)</translation>
    </message>
    <message>
        <source>B（6）</source>
        <translation>B(6)</translation>
    </message>
    <message>
        <source>B（7）</source>
        <translation>B(7)</translation>
    </message>
    <message>
        <source>B（8）</source>
        <translation>B(8)</translation>
    </message>
    <message>
        <source>（第一组条件方程式闭合差）</source>
        <translation>(First group misclosures)</translation>
    </message>
    <message>
        <source>三角形闭合差</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>（第二组条件方程式闭合差）</source>
        <translation>(Second group misclosures)</translation>
    </message>
    <message>
        <source>固定角闭合差</source>
        <translation>Fixed angle</translation>
    </message>
    <message>
        <source>极条件闭合差</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>（精度评定）</source>
        <translation>(Precision)</translation>
    </message>
    <message>
        <source>单位权测角中误差</source>
        <translation>Std. error of unit weight</translation>
    </message>
    <message>
        <source> 单位权方位角权倒数 </source>
        <translation>Azimuth weight recipr.</translation>
    </message>
    <message>
        <source> 单位权边长权倒数 </source>
        <translation>Side weight recipr.</translation>
    </message>
    <message>
        <source> 单位权点位中误差</source>
        <translation>Point std. error</translation>
    </message>
    <message>
        <source>边长相对中误差</source>
        <translation>Relative side error</translation>
    </message>
    <message>
        <source>（计 算 结 果）</source>
        <translation>(Results)</translation>
    </message>
    <message>
        <source>点   名</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>纵座标 Xp</source>
        <translation>Northing Xp</translation>
    </message>
    <message>
        <source>横座标 Yp</source>
        <translation>Easting Yp</translation>
    </message>
    <message>
        <source>由A点推算待定点的座标</source>
        <translation>P computed from A</translation>
    </message>
    <message>
        <source>由B点推算待定点的座标</source>
        <translation>P computed from B</translation>
    </message>
    <message>
        <source>由C点推算待定点的座标</source>
        <translation>P computed from C</translation>
    </message>
    <message>
        <source>计 算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>结 束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>注记:bi为观测角</source>
        <translation>bi: observed angles</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source> 是否正确?  输入正确按 Enter 键或 OK 键,  输入错误按 0 (即位: 0 )</source>
        <translation> correct? If so, press Enter or OK; if not, type 0.</translation>
    </message>
    <message>
        <source>请输入左侧已知点 A 的纵座标 Xa:</source>
        <translation>Enter the northing Xa of the left known point A:</translation>
    </message>
    <message>
        <source>左侧已知点 A 的纵座标 Xa</source>
        <translation>northing Xa of the left known point A</translation>
    </message>
    <message>
        <source>输入左侧已知点 A 正确的纵座标 Xa:</source>
        <translation>Enter the northing Xa of the left known point A again:</translation>
    </message>
    <message>
        <source>请输入左侧已知点 A 的横座标 Ya:</source>
        <translation>Enter the easting Ya of the left known point A:</translation>
    </message>
    <message>
        <source>左侧已知点 A 的横座标 Ya</source>
        <translation>easting Ya of the left known point A</translation>
    </message>
    <message>
        <source>输入左侧已知点 A 正确的横座标 Ya:</source>
        <translation>Enter the easting Ya of the left known point A again:</translation>
    </message>
    <message>
        <source>请输入中间已知点 B 的纵座标 Xb:</source>
        <translation>Enter the northing Xb of the middle known point B:</translation>
    </message>
    <message>
        <source>中间已知点 B 的纵座标 Xb</source>
        <translation>northing Xb of the middle known point B</translation>
    </message>
    <message>
        <source>输入中间已知点 B 正确的纵座标 Xb:</source>
        <translation>Enter the northing Xb of the middle known point B again:</translation>
    </message>
    <message>
        <source>请输入中间已知点 B 的横座标 Yb:</source>
        <translation>Enter the easting Yb of the middle known point B:</translation>
    </message>
    <message>
        <source>中间已知点 B 的横座标 Yb</source>
        <translation>easting Yb of the middle known point B</translation>
    </message>
    <message>
        <source>输入中间已知点 B 正确的横座标 Yb:</source>
        <translation>Enter the easting Yb of the middle known point B again:</translation>
    </message>
    <message>
        <source>请输入右侧已知点 C 的纵座标 Xc:</source>
        <translation>Enter the northing Xc of the right known point C:</translation>
    </message>
    <message>
        <source>右侧已知点 C 的纵座标 Xc</source>
        <translation>northing Xc of the right known point C</translation>
    </message>
    <message>
        <source>输入右侧已知点 C 正确的纵座标 Xc:</source>
        <translation>Enter the northing Xc of the right known point C again:</translation>
    </message>
    <message>
        <source>请输入右侧已知点 C 的横座标 Yc:</source>
        <translation>Enter the easting Yc of the right known point C:</translation>
    </message>
    <message>
        <source>右侧已知点 C 的横座标 Yc</source>
        <translation>easting Yc of the right known point C</translation>
    </message>
    <message>
        <source>输入右侧已知点 C 正确的横座标 Yc:</source>
        <translation>Enter the easting Yc of the right known point C again:</translation>
    </message>
    <message>
        <source>已输入的</source>
        <translation>Is the entered </translation>
    </message>
    <message>
        <source>这次输入的</source>
        <translation>Is the re-entered </translation>
    </message>
    <message numerus="yes">
        <source>请按编号依次输入观测角的数值 B(i):</source>
        <translation>
            <numerusform>Enter the observed angle B(%n):</numerusform>
            <numerusform>Enter the observed angle B(%n):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>观测角的数值 B(i)</source>
        <translation>
            <numerusform>observed angle B(%n)</numerusform>
            <numerusform>observed angle B(%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>输入观测角 B(i) 正确的数值:</source>
        <translation>
            <numerusform>Enter the observed angle B(%n) again:</numerusform>
            <numerusform>Enter the observed angle B(%n) again:</numerusform>
        </translation>
    </message>
    <message>
        <source>请输入待定点的点名:</source>
        <translation>Enter the name of the new point:</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>秒</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>米</source>
        <translation>m</translation>
    </message>
    <message>
        <source>计算中止</source>
        <translation>Computation stopped</translation>
    </message>
    <message>
        <source>程序</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>计算时间</source>
        <translation>Computed at</translation>
    </message>
    <message>
        <source>未作</source>
        <translation>not made</translation>
    </message>
    <message>
        <source>条件方程线性相关，多余观测分量无定义</source>
        <translation>the conditions are linearly dependent, the redundancy numbers undefined</translation>
    </message>
    <message>
        <source>单位权测角中误差 mb 小于 %1 秒，改正数只是计算的舍入</source>
        <translation>the standard error of unit weight mb is below %1 sec, the corrections are only rounding</translation>
    </message>
    <message>
        <source>τ 检验：未作（%1）</source>
        <translation>τ test: not made (%1)</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>τ 检验（Pope，八个角一并检验，α0 = 5 %）：临界值 τc = %1，最大 τ = %2（%3）：%4</source>
        <translation>τ test (Pope, the eight angles together, α0 = 5 %): critical value τc = %1, largest τ = %2 (%3): %4</translation>
    </message>
    <message>
        <source> 可疑，宜重测</source>
        <translation> suspect, reobserve</translation>
    </message>
    <message>
        <source>无可疑观测</source>
        <translation>no suspect observation</translation>
    </message>
    <message>
        <source>τ 检验</source>
        <translation>τ test</translation>
    </message>
    <message>
        <source>角</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>顶点</source>
        <translation>Vertex</translation>
    </message>
    <message>
        <source>方向（顺时针）</source>
        <translation>Directions (clockwise)</translation>
    </message>
    <message>
        <source>观测值</source>
        <translation>observed</translation>
    </message>
    <message>
        <source>第一组改正数</source>
        <translation>first group correction</translation>
    </message>
    <message>
        <source>第二组改正数</source>
        <translation>second group correction</translation>
    </message>
    <message>
        <source>平差值</source>
        <translation>adjusted</translation>
    </message>
    <message>
        <source>多余观测分量</source>
        <translation>redundancy number</translation>
    </message>
    <message>
        <source>标准化残差</source>
        <translation>standardized residual</translation>
    </message>
    <message>
        <source>可疑</source>
        <translation>suspect</translation>
    </message>
    <message>
        <source>检验</source>
        <translation>test</translation>
    </message>
    <message>
        <source>（边长与方位角）</source>
        <translation>(Sides and azimuths)</translation>
    </message>
    <message>
        <source>边</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>边长 </source>
        <translation>length </translation>
    </message>
    <message>
        <source>边长</source>
        <translation>length</translation>
    </message>
    <message>
        <source>方位角 </source>
        <translation>azimuth </translation>
    </message>
    <message>
        <source>方位角</source>
        <translation>azimuth</translation>
    </message>
    <message>
        <source>（已知） </source>
        <translation> (known) </translation>
    </message>
    <message>
        <source>（点位误差椭圆）</source>
        <translation>(Error ellipse of P)</translation>
    </message>
    <message>
        <source>纵座标中误差 mx</source>
        <translation>standard error of the northing mx</translation>
    </message>
    <message>
        <source>横座标中误差 my</source>
        <translation>standard error of the easting my</translation>
    </message>
    <message>
        <source>误差椭圆长半轴 a</source>
        <translation>semi-major axis a</translation>
    </message>
    <message>
        <source>误差椭圆短半轴 b</source>
        <translation>semi-minor axis b</translation>
    </message>
    <message>
        <source>长半轴方位角 φ</source>
        <translation>azimuth of the major axis φ</translation>
    </message>
    <message>
        <source>计算：＿＿＿＿＿＿&#x3000;&#x3000;检查：＿＿＿＿＿＿&#x3000;&#x3000;日期：＿＿＿＿＿＿</source>
        <translation>Computed: ____________    Checked: ____________    Date: ____________</translation>
    </message>
    <message>
        <source>&#x3000;计算表</source>
        <translation> computation sheet</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>计算表</source>
        <translation>computation-sheet</translation>
    </message>
    <message>
        <source>保存计算表</source>
        <translation>Save the computation sheet</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>计算表 %1</source>
        <translation>Computation sheet %1</translation>
    </message>
    <message>
        <source>复制计算结果</source>
        <translation>Cop&amp;y the results</translation>
    </message>
    <message>
        <source>打印计算表…</source>
        <translation>&amp;Print the sheet…</translation>
    </message>
    <message>
        <source>打印预览…</source>
        <translation>Print pre&amp;view…</translation>
    </message>
    <message>
        <source>保存为 PDF…</source>
        <translation>Save as P&amp;DF…</translation>
    </message>
    <message>
        <source>计算表未能保存为 PDF，未写入任何文件。

%1

%2</source>
        <translation>The computation sheet could not be saved as a PDF; no file was written.

%1

%2</translation>
    </message>
    <message>
        <source>限差</source>
        <translation>limit</translation>
    </message>
    <message>
        <source>限差等级</source>
        <translation>Survey grade</translation>
    </message>
    <message>
        <source>限差检验（%1）：%2</source>
        <translation>Judged against the %1 limits: %2</translation>
    </message>
    <message>
        <source>图形检核</source>
        <translation>figure check</translation>
    </message>
    <message>
        <source>图形检核不通过</source>
        <translation>the figure cannot be right</translation>
    </message>
    <message>
        <source>估计误差</source>
        <translation>estimated error</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>秒</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>units</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>B（%1）可疑：标准化残差 τ = %2 &gt; 临界值 %3（τ 检验，α0 = 5 %）</source>
        <translation>B(%1) suspect: standardized residual τ = %2 &gt; critical value %3 (τ test, α0 = 5 %)</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>&amp;Compute</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>&amp;End</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>关于 Velmora</source>
        <translation>&amp;About Velmora</translation>
    </message>
    <message>
        <source>上次计算中止，此处不是它的结果，是更早的内容</source>
        <translation>the last computation stopped; this is not its result but earlier content</translation>
    </message>
    <message>
        <source>；</source>
        <comment>between the clauses of a tooltip</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>：</source>
        <comment>after a field&apos;s caption</comment>
        <translation>: </translation>
    </message>
</context>
<context>
    <name>velmora::ui::ApplicationShell</name>
    <message>
        <source>中止计算</source>
        <translation>Abandon run</translation>
    </message>
    <message>
        <source>限差等级无法保存到设置文件，只在本次使用中有效。

%1</source>
        <translation>The survey grade cannot be saved in the settings file; it holds for this session only.

%1</translation>
    </message>
</context>
<context>
    <name>velmora::ui::FigureActions</name>
    <message>
        <source>打开观测数据</source>
        <translation>Open Figures</translation>
    </message>
    <message>
        <source>观测数据 (*.csv)</source>
        <translation>Figures (*.csv)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>保存观测数据</source>
        <translation>Save Figure</translation>
    </message>
    <message>
        <source>打开观测数据…</source>
        <translation>&amp;Open Figures…</translation>
    </message>
    <message>
        <source>保存观测数据…</source>
        <translation>&amp;Save Figure…</translation>
    </message>
    <message>
        <source>以上次数据重算</source>
        <translation>Compute &amp;Again with the Last Values</translation>
    </message>
    <message>
        <source>观测数据文件无法读取。

%1

%2</source>
        <translation>The figure file cannot be read.

%1

%2</translation>
    </message>
    <message>
        <source>观测数据文件无法读完。

%1

%2</source>
        <translation>The figure file cannot be read to its end.

%1

%2</translation>
    </message>
    <message>
        <source>观测数据文件中没有观测数据。

%1</source>
        <translation>The figure file holds no figure.

%1</translation>
    </message>
    <message>
        <source>观测数据未能保存，未写入任何文件。

%1

%2</source>
        <translation>The figure was not saved; no file was written.

%1

%2</translation>
    </message>
    <message>
        <source>%1 已存在。
要替换它吗？其中原有的观测数据将全部丢失。</source>
        <translation>%1 already exists.
Replace it? Every figure in it will be lost.</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>观测数据文件在读取之后已被改动，请重新打开。

%1</source>
        <translation>The figure file has changed since it was read. Open it again.

%1</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
</context>
<context>
    <name>velmora::ui::FigureChoice</name>
    <message>
        <source>表头没有这一列</source>
        <translation>the header has no such column</translation>
    </message>
    <message>
        <source>这一行在这一列之前结束</source>
        <translation>the row ends before this column</translation>
    </message>
    <message>
        <source>这一格是空的</source>
        <translation>the cell is empty</translation>
    </message>
    <message>
        <source>这一格不是文件编码的文字</source>
        <translation>the cell is not text in the file&apos;s encoding</translation>
    </message>
    <message>
        <source>文件在这一格的引号内结束</source>
        <translation>the file ends inside this cell&apos;s quotes</translation>
    </message>
    <message>
        <source>这一行太长</source>
        <translation>the row is too long</translation>
    </message>
    <message>
        <source>这一行的格数多于表头</source>
        <translation>the row has more cells than the header</translation>
    </message>
    <message>
        <source>第 %1 行&#x3000;%2 列：%3</source>
        <translation>line %1  column %2: %3</translation>
    </message>
    <message>
        <source>第 %1 行&#x3000;%2</source>
        <translation>line %1  %2</translation>
    </message>
    <message>
        <source>选择图形</source>
        <translation>Choose a Figure</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>文件中有多行观测数据，请选择要计算的图形：</source>
        <translation>The file holds several figures. Choose the one to compute:</translation>
    </message>
</context>
<context>
    <name>velmora::ui::InputBox</name>
    <message>
        <source>中止计算</source>
        <translation>Abandon run</translation>
    </message>
    <message>
        <source>计算尚未完成。中止本次计算，窗口恢复到计算之前？</source>
        <translation>The run is not finished. Abandon it and put the window back as it was before?</translation>
    </message>
    <message>
        <source>继续输入</source>
        <translation>Continue input</translation>
    </message>
</context>
</TS>
