<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AddChoices</name>
    <message>
        <location filename="../src/options/AddChoices.cpp" line="+58"/>
        <source>仅存储</source>
        <translation>Store only</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极速压缩</source>
        <translation>Fastest</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>快速压缩</source>
        <translation>Fast</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>标准压缩</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>最大压缩</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极限压缩</source>
        <translation>Ultra</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>添加并替换文件</source>
        <translation>Add and replace files</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>更新并添加文件</source>
        <translation>Update and add files</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>只刷新已存在的文件</source>
        <translation>Freshen existing files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步压缩包内容</source>
        <translation>Synchronize archive contents</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>相对路径</source>
        <translation>Relative paths</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>完整路径</source>
        <translation>Full paths</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>绝对路径</source>
        <translation>Absolute paths</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>约 </source>
        <translation>about </translation>
    </message>
</context>
<context>
    <name>AddDialog</name>
    <message>
        <location filename="../src/ui/AddDialog.cpp" line="+72"/>
        <location line="+8"/>
        <source>添加到压缩包</source>
        <translation>Add to Archive</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包：</source>
        <translation>Archive:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>gzip/bzip2/xz 只能压缩单个文件，请先打包成 tar。</source>
        <translation>gzip, bzip2 and xz compress a single file only; pack the items into a tar first.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>压缩格式：</source>
        <translation>Archive format:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩等级：</source>
        <translation>Compression level:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>压缩方法：</source>
        <translation>Compression method:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>字典大小：</source>
        <translation>Dictionary size:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>单词大小：</source>
        <translation>Word size:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>固实数据大小：</source>
        <translation>Solid block size:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU 线程数：</source>
        <translation>CPU threads:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>压缩所需内存：</source>
        <translation>Memory for compressing:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压所需内存：</source>
        <translation>Memory for extracting:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>不分卷</source>
        <translation>No volumes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>预设</source>
        <translation>Presets</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>分卷大小：</source>
        <translation>Split to volumes:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>如 -mf=off</source>
        <translation>for example -mf=off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>参数：</source>
        <translation>Parameters:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>更新方式：</source>
        <translation>Update mode:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>路径模式：</source>
        <translation>Path mode:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>创建自释放程序（macOS 不支持）</source>
        <translation>Create self-extracting archive (not supported here)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩后删除源文件（移到废纸篓）</source>
        <translation>Move files to the trash after compression</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>跟随符号链接（存入链接指向的文件）</source>
        <translation>Follow symbolic links (store the files they point to)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>加密</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>输入密码：</source>
        <translation>Enter password:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重新输入：</source>
        <translation>Re-enter:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示密码</source>
        <translation>Show password</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>加密方法：</source>
        <translation>Encryption method:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>加密文件名</source>
        <translation>Encrypt file names</translation>
    </message>
    <message numerus="yes">
        <location line="+27"/>
        <source>将添加 %Ln 个项目</source>
        <translation>
            <numerusform>%Ln item will be added</numerusform>
            <numerusform>%Ln items will be added</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AddFlow</name>
    <message>
        <location filename="../src/operations/AddFlow.cpp" line="+157"/>
        <source>密码不一致</source>
        <translation>Passwords do not match</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>两次输入的密码不同。</source>
        <translation>The two passwords you entered are different.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>参数无效</source>
        <translation>Invalid parameter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”不是开关。参数须以“-”开头，用空格分隔。</source>
        <translation>“%@” is not a switch. Parameters must start with “-” and be separated by spaces.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>密码无效</source>
        <translation>Invalid Password</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>zip 加密只能使用 ASCII 字符（英文字母、数字和符号）的密码。请换一个密码，或改用 7z 格式。</source>
        <translation>Zip encryption takes passwords of ASCII characters only (English letters, digits and symbols). Choose another password, or use the 7z format.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>压缩包已存在</source>
        <translation>Archive already exists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”已存在。压缩的 tar 包只能新建，不能再往里添加文件。请换一个名称。</source>
        <translation>“%@” already exists. A compressed tarball can only be created new; files cannot be added to it. Choose another name.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>不能添加到自身</source>
        <translation>Cannot add an archive to itself</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包“%@”是要添加的项目之一，或在其中。请换一个名称或位置。</source>
        <translation>The archive “%@” is one of the items to add, or lies inside one. Choose another name or place.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>不能压缩符号链接</source>
        <translation>Cannot compress a symbolic link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”是符号链接。gzip、bzip2 和 xz 只能压缩文件的内容，不能保存链接本身。请改用 tar 或 7z 等格式，或勾选“跟随符号链接”以压缩它指向的文件。</source>
        <translation>“%@” is a symbolic link. gzip, bzip2 and xz compress only the contents of a file and cannot keep the link itself. Use a format such as tar or 7z instead, or tick “Follow symbolic links” to compress the file it points to.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../src/operations/ItemsFlow.cpp" line="+321"/>
        <source>正在压缩 %@</source>
        <translation>Compressing %@</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>正在测试 %@</source>
        <translation>Testing %@</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>压缩包检查失败</source>
        <translation>Archive Check Failed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新压缩包没有通过测试，源文件没有删除。</source>
        <translation>The new archive did not pass its test; the source files were not deleted.</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+10"/>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>当前在压缩包内。请把文件拖进来，或在另一栏选中文件后按 F5。</source>
        <translation>You are inside an archive. Drag files here, or select files in the other pane and press F5.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>请先选择要压缩的文件或文件夹。</source>
        <translation>Select the files or folders to compress first.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+15"/>
        <source>添加失败</source>
        <translation>Adding Failed</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
</context>
<context>
    <name>AddOptions</name>
    <message>
        <location filename="../src/options/AddOptions.cpp" line="+9"/>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>非固实</source>
        <translation>Non-solid</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>固实</source>
        <translation>Solid</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <location filename="../src/ui/AddressBar.cpp" line="+30"/>
        <source>上一级 (⌫)</source>
        <translation>Up (⌫)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>文件夹历史</source>
        <translation>Folder history</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>筛选</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>只显示名称含有此文字的项目；可用 * 和 ?。Esc 清除。</source>
        <translation>Show only items whose names contain this text; * and ? work. Esc clears.</translation>
    </message>
</context>
<context>
    <name>AppMenus</name>
    <message>
        <location filename="../src/ui/AppMenus.cpp" line="+401"/>
        <source>前往文件夹</source>
        <translation>Go to Folder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入路径：</source>
        <translation>Enter a path:</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>键盘快捷键</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>关于 Ondrale</source>
        <translation>About Ondrale</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>SHORTCUT_HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-379"/>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前往(&amp;G)</source>
        <translation>&amp;Go</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>窗口(&amp;W)</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>性能基准测试(&amp;B)</source>
        <translation>&amp;Benchmark</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>新建文件夹(&amp;N)</source>
        <translation>&amp;New Folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件(&amp;W)</source>
        <translation>Ne&amp;w File</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>打开(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打开压缩包(&amp;R)…</source>
        <translation>Open A&amp;rchive…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>在压缩包内浏览(&amp;B)</source>
        <translation>&amp;Browse Inside Archive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用默认应用打开(&amp;D)</source>
        <translation>Open with &amp;Default Application</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查看(&amp;F)</source>
        <translation>View &amp;File</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>快速查看(&amp;Y)</source>
        <translation>To&amp;ggle Quick View</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>添加到压缩包(&amp;A)…</source>
        <translation>&amp;Add to Archive…</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>标签页(&amp;T)</source>
        <translation>&amp;Tabs</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>解压(&amp;X)…</source>
        <translation>E&amp;xtract…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>测试压缩包(&amp;T)</source>
        <translation>&amp;Test Archive</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示简介(&amp;I)</source>
        <translation>Propert&amp;ies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重命名(&amp;E)</source>
        <translation>R&amp;ename</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>批量重命名(&amp;U)…</source>
        <translation>Rename M&amp;ultiple Items…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>撤销上次重命名(&amp;Z)</source>
        <translation>Undo &amp;Last Rename</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到(&amp;C)…</source>
        <translation>&amp;Copy To…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>移动到(&amp;V)…</source>
        <translation>Mo&amp;ve To…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>移到废纸篓(&amp;H)</source>
        <translation>Move to Tras&amp;h</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>永久删除(&amp;L)…</source>
        <translation>Delete Permanentl&amp;y…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>校验和(&amp;K)</source>
        <translation>Chec&amp;ksums</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>全部算法(&amp;A)</source>
        <translation>&amp;All Algorithms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>分割文件(&amp;S)…</source>
        <translation>&amp;Split File…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>合并文件(&amp;G)…</source>
        <translation>Mer&amp;ge Files…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>比较文件(&amp;P)</source>
        <translation>Com&amp;pare Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包注释(&amp;M)…</source>
        <translation>Archive Co&amp;mment…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>退出 Ondrale(&amp;Q)</source>
        <translation>&amp;Quit Ondrale</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>拷贝(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>全选(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消全选(&amp;N)</source>
        <translation>Select &amp;None</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>反向选择(&amp;I)</source>
        <translation>&amp;Invert Selection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按名称选择(&amp;S)…</source>
        <translation>&amp;Select by Name…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按名称取消选择(&amp;D)…</source>
        <translation>&amp;Deselect by Name…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>筛选(&amp;F)</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>设置(&amp;E)…</source>
        <translation>S&amp;ettings…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>为图标(&amp;I)</source>
        <translation>as &amp;Icons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为小图标(&amp;M)</source>
        <translation>as S&amp;mall Icons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为列表(&amp;L)</source>
        <translation>as &amp;List</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为详细信息(&amp;D)</source>
        <translation>as &amp;Details</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>排序方式(&amp;O)</source>
        <translation>S&amp;ort By</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称(&amp;N)</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>种类(&amp;K)</source>
        <translation>&amp;Kind</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>修改日期(&amp;M)</source>
        <translation>Date &amp;Modified</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>大小(&amp;S)</source>
        <translation>&amp;Size</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>交换两栏(&amp;W)</source>
        <translation>S&amp;wap Panes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>隐藏双栏(&amp;U)</source>
        <translation>Hide D&amp;ual Pane</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示双栏(&amp;U)</source>
        <translation>Show D&amp;ual Pane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>隐藏功能键栏(&amp;K)</source>
        <translation>Hide Function &amp;Key Bar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示功能键栏(&amp;K)</source>
        <translation>Show Function &amp;Key Bar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>隐藏隐藏文件(&amp;H)</source>
        <translation>Hide &amp;Hidden Files</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示隐藏文件(&amp;H)</source>
        <translation>Show &amp;Hidden Files</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>刷新(&amp;R)</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>新建标签页(&amp;N)</source>
        <translation>&amp;New Tab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭标签页(&amp;C)</source>
        <translation>&amp;Close Tab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>下一个标签页(&amp;X)</source>
        <translation>Ne&amp;xt Tab</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>上一个标签页(&amp;P)</source>
        <translation>&amp;Previous Tab</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只有一个标签页时隐藏标签栏(&amp;H)</source>
        <translation>&amp;Hide the Tab Bar with a Single Tab</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>后退(&amp;B)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>前进(&amp;F)</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>上层文件夹(&amp;E)</source>
        <translation>&amp;Enclosing Folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>输入地址(&amp;I)</source>
        <translation>E&amp;nter Address</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>个人(&amp;H)</source>
        <translation>&amp;Home</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>桌面(&amp;D)</source>
        <translation>&amp;Desktop</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>下载(&amp;L)</source>
        <translation>Down&amp;loads</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>根目录(&amp;R)</source>
        <translation>&amp;Root</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>最近使用的文件夹(&amp;C)</source>
        <translation>Re&amp;cent Folders</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>前往文件夹(&amp;G)…</source>
        <translation>&amp;Go to Folder…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>搜索(&amp;S)…</source>
        <translation>&amp;Search…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>比较文件夹(&amp;O)…</source>
        <translation>C&amp;ompare Folders…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>添加到收藏夹(&amp;A)</source>
        <translation>&amp;Add to Favorites</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>收藏位置 &amp;%@</source>
        <translation>Favorite Slot &amp;%@</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>键盘快捷键(&amp;K)</source>
        <translation>&amp;Keyboard Shortcuts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>关于 Ondrale(&amp;A)</source>
        <translation>&amp;About Ondrale</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>文件列表中</source>
        <translation>In the file list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜单</source>
        <translation>Menus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按 Esc 关闭此窗口。</source>
        <translation>Press Esc to close this window.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>版本 %@</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ondrale</source>
        <translation>Ondrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linux 压缩/解压文件管理器</source>
        <translation>Archive and file manager for Linux</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>压缩引擎：</source>
        <translation>Compression engine:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7-Zip 的许可证随 7zip 软件包安装在 /usr/share/doc/7zip/；源代码见 https://www.7-zip.org/。</source>
        <translation>The 7-Zip licence is installed with the 7zip package in /usr/share/doc/7zip/; its source code is at https://www.7-zip.org/.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <location filename="../src/operations/AppModel.cpp" line="+846"/>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消选择</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>通配符（如 *.txt）：</source>
        <translation>Wildcard (for example *.txt):</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>文件夹历史</source>
        <translation>Folder history</translation>
    </message>
    <message>
        <location line="-166"/>
        <location line="+166"/>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="-776"/>
        <source>正在更新 %@</source>
        <translation>Updating %@</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>请稍候</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>A task is already running.</translation>
    </message>
    <message>
        <location line="+586"/>
        <source>没有应用程序能打开「%@」。</source>
        <translation>No application can open “%@”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>也没有安装声明能打开这种文件的应用程序。</source>
        <translation>No installed application declares that it opens this type of file either.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>无法打开</source>
        <translation>Cannot Open</translation>
    </message>
    <message>
        <source>未能启动「%@」。</source>
        <translation type="vanished">Could not start “%@”.</translation>
    </message>
    <message>
        <location line="-613"/>
        <location line="+836"/>
        <source>不能修改</source>
        <translation>Cannot Change</translation>
    </message>
    <message>
        <source>「%@」是压缩的 tar 包，只能整体读取，不能在其中添加、删除或重命名项目。请解压后修改，再重新压缩。</source>
        <translation type="vanished">“%@” is a compressed tar archive, which is read as a whole: items cannot be added, deleted or renamed in it. Extract it, make the changes, and compress it again.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>解压</source>
        <translation>Extract</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包文件。</source>
        <translation>Select archive files first.</translation>
    </message>
    <message>
        <source>不能修改压缩包内的压缩包。</source>
        <translation type="vanished">An archive inside another archive cannot be changed.</translation>
    </message>
    <message>
        <source>「%@」只能浏览、解压和测试，改动无法写回它所在的压缩包。</source>
        <translation type="vanished">“%@” can only be browsed, extracted and tested: changes cannot be written back into the archive that holds it.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>未能移到废纸篓</source>
        <translation>Could Not Move to Trash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些项目没有移动，仍在原处：</source>
        <translation>These items were not moved and are still where they were:</translation>
    </message>
</context>
<context>
    <name>ArchiveRewrite</name>
    <message>
        <location line="-941"/>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="+829"/>
        <source>「%@」的路径不能用来放回压缩包。</source>
        <translation>The path “%@” cannot be used to put the item back into the archive.</translation>
    </message>
    <message>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="-555"/>
        <source>7zz 只能读取「%@」这种格式，不能写入，所以改动无法保存到其中。</source>
        <translation>7zz can only read the format of “%@”, not write it, so changes cannot be saved into it.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>「%@」不是完好的 ar 归档。</source>
        <translation>“%@” is not an intact ar archive.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>「%@」中没有「%@」。</source>
        <translation>“%@” does not contain “%@”.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%@ 以退出码 %@ 结束。</source>
        <translation>%@ ended with exit code %@.</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>「%@」是 %@ 压缩的 tar 包。7zz 不能写入这种压缩，也没有找到能写入它的程序，所以无法改动它。</source>
        <translation>“%@” is a %@-compressed tarball. 7zz cannot write this compression and no program that can was found, so it cannot be changed.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>压缩包「%@」没有改变。</source>
        <translation>The archive “%@” was not changed.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>磁盘空间不足：改写「%@」约需 %@，「%@」所在的磁盘只有 %@ 可用。</source>
        <translation>Not enough disk space: rewriting “%@” needs about %@, the disk of “%@” has only %@ free.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>新的「%@」没有通过测试。</source>
        <translation>The new “%@” did not pass the test.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>7zz 没有把「%@」解压成一个 tar 文件。</source>
        <translation>7zz did not unpack “%@” into one tar file.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>改写期间「%@」被其他程序改动了。为了不覆盖那些改动，改写已放弃。</source>
        <translation>“%@” was changed by another program during the rewrite. The rewrite was abandoned so as not to overwrite those changes.</translation>
    </message>
</context>
<context>
    <name>AssocView</name>
    <message>
        <location filename="../src/ui/AssocView.cpp" line="+108"/>
        <source>用 Ondrale 打开以下类型的文件（双击打开）：</source>
        <translation>Open these types of files with Ondrale (on double-click):</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>全部选中</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部取消</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>取消关联会把该类型交还给系统「归档实用工具」。macOS 可能会弹窗请你确认。</source>
        <translation>Removing an association gives the type back to the application that had it before, or to the desktop&apos;s archive tool.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>.%@：%@</source>
        <translation>.%@: %@</translation>
    </message>
</context>
<context>
    <name>BenchmarkView</name>
    <message>
        <location filename="../src/ui/BenchmarkView.cpp" line="+57"/>
        <source>基准测试完成。</source>
        <translation>Benchmark finished.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>基准测试完成：总评分 %1 MIPS。</source>
        <translation>Benchmark finished: total rating %1 MIPS.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>基准测试完成：总评分 %1 MIPS（压缩 %2 MIPS，解压 %3 MIPS）。</source>
        <translation>Benchmark finished: total rating %1 MIPS (compressing %2 MIPS, decompressing %3 MIPS).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>重新开始</source>
        <translation>Restart</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>字典大小：</source>
        <translation>Dictionary size:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU 线程数：</source>
        <translation>CPU threads:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rating（MIPS）越高越好。</source>
        <translation>Rating (MIPS): higher is better.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>基准测试已停止。</source>
        <translation>Benchmark stopped.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>基准测试没有完成。</source>
        <translation>The benchmark did not finish.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>性能基准测试</source>
        <translation>Benchmark</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <location filename="../src/ui/CompareDialog.cpp" line="+56"/>
        <source>删除左侧</source>
        <translation>Delete on the left</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除右侧</source>
        <translation>Delete on the right</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>不同（文件与文件夹）</source>
        <translation>Different (file and folder)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧大小</source>
        <translation>Left size</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧修改时间</source>
        <translation>Left modified</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>比较</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+83"/>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>右侧大小</source>
        <translation>Right size</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右侧修改时间</source>
        <translation>Right modified</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>不同步</source>
        <translation>Not synchronised</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>连同其中的 %Ln 个项目</source>
        <translation>
            <numerusform>with the %Ln item in it</numerusform>
            <numerusform>with the %Ln items in it</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>项目</source>
        <translation>Item</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>复制的数据</source>
        <translation>Data copied</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>说明</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>复制到%@（%@）：%@，共 %@</source>
        <translation>Copy to the %@ (%@): %@, %@ in all</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>左侧</source>
        <translation>left</translation>
    </message>
    <message numerus="yes">
        <location line="-2"/>
        <location line="+6"/>
        <source>%Ln 个项目</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln items</numerusform>
        </translation>
    </message>
    <message>
        <location line="-3"/>
        <source>右侧</source>
        <translation>right</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>（从压缩包中删除）</source>
        <translation> (deleted from the archive)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>（移到废纸篓）</source>
        <translation> (moved to the trash)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除左侧：%@</source>
        <translation>Delete on the left: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除右侧：%@</source>
        <translation>Delete on the right: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>被替换的文件先移到废纸篓（压缩包中的由 7-Zip 替换）；删除在所有复制完成之后进行。</source>
        <translation>Replaced files go to the trash first (in an archive 7-Zip replaces them); deletions run after every copy is complete.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln 个项目不能同步（已标出原因），不会处理。</source>
        <translation>
            <numerusform>%Ln item cannot be synchronised (the reason is shown) and is left alone.</numerusform>
            <numerusform>%Ln items cannot be synchronised (the reasons are shown) and are left alone.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>没有要同步的项目。</source>
        <translation>There is nothing to synchronise.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>比较文件夹</source>
        <translation>Compare Folders</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>左侧：%@</source>
        <translation>Left: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>右侧：%@</source>
        <translation>Right: %@</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>按名称</source>
        <translation>By name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按大小和修改时间</source>
        <translation>By size and date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按内容</source>
        <translation>By content</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>包括子文件夹</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>重新比较</source>
        <translation>Compare Again</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>比较方式：</source>
        <translation>Compare:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>显示：</source>
        <translation>Show:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>全部设为</source>
        <translation>Set All To</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>为当前显示的所有项目选择同一种操作。</source>
        <translation>Choose one action for every item shown.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>同步…</source>
        <translation>Synchronise…</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+14"/>
        <source>正在比较…</source>
        <translation>Comparing…</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%@ (%@)</source>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>比较已停止。</source>
        <translation>The comparison was stopped.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>重新比较的结果：</source>
        <translation>Compared again:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>同步预览</source>
        <translation>Synchronisation Preview</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>开始同步</source>
        <translation>Synchronise</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>正在同步…</source>
        <translation>Synchronising…</translation>
    </message>
</context>
<context>
    <name>CompareFlow</name>
    <message>
        <location filename="../src/operations/CompareFlow.cpp" line="+68"/>
        <source>%@：目标文件夹已不存在。</source>
        <translation>%@: the destination folder is gone.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%@：比较之后目标位置出现了同名项目，没有替换。</source>
        <translation>%@: an item of that name appeared there after the comparison; it was not replaced.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+13"/>
        <location line="+457"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="-456"/>
        <source>未能把原有项目移到废纸篓，没有替换。</source>
        <translation>The existing item could not be moved to the Trash, so it was not replaced. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%@：%@（新内容在「%@」）</source>
        <translation>%@: %@ (the new contents are in “%@”)</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+22"/>
        <source>比较文件夹</source>
        <translation>Compare Folders</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>请先显示双栏：比较的是左右两栏显示的位置。</source>
        <translation>Show both panes first: the comparison is between the places the left and right panes show.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>「%@」和「%@」是同一个位置，或一个在另一个之内，不能比较。</source>
        <translation>“%@” and “%@” are the same place, or one is inside the other: they cannot be compared.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>同步</source>
        <translation>Synchronise</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>没有要同步的项目。</source>
        <translation>There is nothing to synchronise.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请稍候</source>
        <translation>Please Wait</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>Another task is running.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>同步未全部完成</source>
        <translation>Synchronisation Incomplete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步已取消，之后的步骤都没有进行。</source>
        <translation>The synchronisation was cancelled; none of the steps after it ran.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步未全部完成：出错的步骤之后（包括删除）都没有进行。</source>
        <translation>The synchronisation is incomplete: nothing after the step that failed ran (deletions included).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步已完成。</source>
        <translation>The synchronisation is complete.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>正在清理</source>
        <translation>Cleaning up</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>正在解压</source>
        <translation>Extracting</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>正在复制</source>
        <translation>Copying</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>正在准备添加</source>
        <translation>Preparing to add</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>正在添加到压缩包</source>
        <translation>Adding to the archive</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在从压缩包删除</source>
        <translation>Deleting from the archive</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>正在移到废纸篓</source>
        <translation>Moving to the trash</translation>
    </message>
</context>
<context>
    <name>Comparer</name>
    <message>
        <location filename="../src/operations/Comparison.cpp" line="+265"/>
        <source>名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>The name is not valid UTF-8 text: no path can name it.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>它不是普通文件、文件夹或符号链接。</source>
        <translation>It is not a regular file, folder or symbolic link.</translation>
    </message>
    <message>
        <location line="+208"/>
        <location line="+156"/>
        <source>7-Zip 列出这个成员的名称与存储的不同（名称含有换行符，或以旧编码存储且首尾有空白），无法单独指明它。</source>
        <translation>7-Zip lists this member&apos;s name differently from how it is stored (it holds a line break, or is stored in a legacy code page with spaces at an end): it cannot be named on its own.</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>无法读取「%@」：%@</source>
        <translation>Cannot read “%@”: %@</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>「%@」需要密码，请先在栏中打开它。</source>
        <translation>“%@” needs a password: open it in a pane first.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无法列出「%@」的内容：%@</source>
        <translation>Cannot list the contents of “%@”: %@</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包中没有文件夹「%@」。</source>
        <translation>The archive has no folder “%@”.</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>仅在左侧</source>
        <translation>Left only</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>仅在右侧</source>
        <translation>Right only</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧较新</source>
        <translation>Newer on the left</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右侧较新</source>
        <translation>Newer on the right</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>不同</source>
        <translation>Different</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>相同</source>
        <translation>Equal</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>只按名称比较：两侧都有的项目视为相同。</source>
        <translation>Compared by name only: items both sides have count as equal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按大小和修改时间比较。</source>
        <translation>Compared by size and modification time.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>按内容比较：大小和 CRC32 校验和相同的文件视为相同，内容不同时再看修改时间。</source>
        <translation>Compared by content: files with the same size and CRC32 checksum are equal; where contents differ, the modification times decide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>时间精确到秒。</source>
        <translation> Times are compared to the second.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包的列表只给出分钟，时间相差不到一分钟视为相同。</source>
        <translation> The archive&apos;s listing gives minutes only: times less than a minute apart count as the same.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>时间相差不超过 %n 秒视为相同：压缩包记录的时间只精确到 %n 秒。</source>
        <translation>
            <numerusform> Times at most %n second apart count as the same: the archive records times to %n second only.</numerusform>
            <numerusform> Times at most %n seconds apart count as the same: the archive records times to %n seconds only.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n 个项目无法读取，未能比较。</source>
        <translation>
            <numerusform>%n item could not be read and was not compared.</numerusform>
            <numerusform>%n items could not be read and were not compared.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopPlatform</name>
    <message>
        <location filename="../src/platform/DesktopPlatform.cpp" line="+108"/>
        <source>没有安装应用「%@」。</source>
        <translation>The application “%@” is not installed.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法从「%@」的描述中得到可运行的命令。</source>
        <translation>The description of “%@” gives no command that can be run.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法启动「%@」。</source>
        <translation>Cannot start “%@”.</translation>
    </message>
</context>
<context>
    <name>EditFlow</name>
    <message>
        <location filename="../src/operations/EditFlow.cpp" line="+33"/>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择要编辑的文件。</source>
        <translation>Select the files to edit first.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+7"/>
        <source>无法编辑</source>
        <translation>Cannot Edit</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>没有应用能打开「%@」这类文件（%@）。</source>
        <translation>No application can open files like “%@” (%@).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%@」没有打开。</source>
        <translation>“%@” was not opened.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <location filename="../src/core/EngineProcess.cpp" line="+196"/>
        <source>无法启动 7zz。</source>
        <translation>Cannot start 7zz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>找不到 7zz：%@</source>
        <translation>7zz not found: %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+26"/>
        <source>无法运行 7zz：%@</source>
        <translation>Cannot run 7zz: %@</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>「%@」不是普通文件（可能是命名管道或设备），7-Zip 不能读取它。</source>
        <translation>“%@” is not a regular file (perhaps a named pipe or a device); 7-Zip cannot read it.</translation>
    </message>
    <message>
        <source>此系统上不能以数据流方式读取压缩包。</source>
        <translation type="vanished">Archives cannot be read as a stream on this system.</translation>
    </message>
</context>
<context>
    <name>EngineErrors</name>
    <message>
        <location filename="../src/core/EngineErrors.cpp" line="+527"/>
        <source>「%1」的数据已损坏（校验和不符）。</source>
        <translation>The data of “%1” is damaged (the checksum does not match).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据已损坏。</source>
        <translation>The data of “%1” is damaged.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」无法解开：密码不对，或数据已损坏。</source>
        <translation>“%1” cannot be decrypted: the password is wrong, or the data is damaged.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的密码不对。</source>
        <translation>The password for “%1” is wrong.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开「%1」：密码不对，或压缩包已损坏。</source>
        <translation>Cannot open “%1”: the password is wrong, or the archive is damaged.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」使用了 7zz 不支持的压缩方法。</source>
        <translation>“%1” uses a compression method 7zz does not support.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」使用了 7zz 不支持的功能。</source>
        <translation>“%1” uses a feature 7zz does not support.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的文件头已损坏。</source>
        <translation>The headers of “%1” are damaged.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」不是压缩包，或者是 7zz 不认识的格式。</source>
        <translation>“%1” is not an archive, or is in a format 7zz does not know.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」不是有效的 %2 压缩包。</source>
        <translation>“%1” is not a valid %2 archive.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」已损坏，无法作为 %2 压缩包打开。</source>
        <translation>“%1” is damaged and cannot be opened as a %2 archive.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%1」所在的分卷不全：缺少后面的分卷，或某一卷不完整。</source>
        <translation>The volumes of “%1” are incomplete: a later volume is missing, or one is cut short.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%1」不完整：数据提前结束。</source>
        <translation>“%1” is incomplete: its data ends early.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>缺少分卷「%1」。</source>
        <translation>The volume “%1” is missing.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开分卷「%1」。</source>
        <translation>Cannot open the volume “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据不在这些分卷中：可能缺少分卷。</source>
        <translation>The data of “%1” is not in these volumes: a volume may be missing.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」缺少开头的部分：它可能是分卷压缩包中后面的一卷。</source>
        <translation>The start of “%1” is missing: it may be a later volume of a multi-volume archive.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法确认「%1」从哪里开始：前面可能缺少数据。</source>
        <translation>Cannot tell where “%1” starts: data before it may be missing.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据之后还有多余的内容。</source>
        <translation>There is extra data after the end of “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」中的压缩包前面还有其他数据。</source>
        <translation>The archive in “%1” is preceded by other data.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>链接「%1」指向「%2」，会写到解压位置之外，已跳过。</source>
        <translation>The link “%1” points to “%2”, outside the extraction folder, so it was skipped.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>链接「%1」（指向「%2」）要经由另一个链接写入，可能写到解压位置之外，已跳过。</source>
        <translation>The link “%1” (to “%2”) would be written through another link, possibly outside the extraction folder, so it was skipped.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%1」是指向符号链接的硬链接，已跳过。</source>
        <translation>“%1” is a hard link to a symbolic link and was skipped.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法写入「%1」。</source>
        <translation>Cannot write “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建文件夹「%1」。</source>
        <translation>Cannot create the folder “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建目标文件夹「%1」。</source>
        <translation>Cannot create the destination folder “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法替换已有的「%1」。</source>
        <translation>Cannot replace the existing “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建链接「%1」。</source>
        <translation>Cannot create the link “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法设置「%1」的属性。</source>
        <translation>Cannot set the attributes of “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法读取「%1」。</source>
        <translation>Cannot read “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开「%1」。</source>
        <translation>Cannot open “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建文件「%1」。</source>
        <translation>Cannot create the file “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法用新写好的压缩包替换「%1」。</source>
        <translation>Cannot replace “%1” with the newly written archive.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」是只读文件。</source>
        <translation>“%1” is a read-only file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有与压缩包同名的文件夹。</source>
        <translation>A folder with the archive’s name already exists.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>不能把压缩包加入它自己。</source>
        <translation>An archive cannot be added to itself.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>要加入的项目中有多个名为「%1」的项目。</source>
        <translation>Several of the items to add are named “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包中有多个名为「%1」的项目。</source>
        <translation>The archive holds several items named “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」超过了这种格式 4 GB 的上限。</source>
        <translation>“%1” exceeds this format’s 4 GB limit.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7zz 不能对「%1」这种压缩包执行这项操作。</source>
        <translation>7zz cannot do this to an archive like “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7zz 不能修改分卷压缩包「%1」。</source>
        <translation>7zz cannot change the multi-volume archive “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内存不足。</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解压「%1」需要的内存超过了允许的上限，已跳过。</source>
        <translation>Extracting “%1” needs more memory than allowed, so it was skipped.</translation>
    </message>
</context>
<context>
    <name>EngineOutcome</name>
    <message>
        <location filename="../src/core/EngineOutcome.cpp" line="+131"/>
        <source>压缩包的数据之后还有多余的内容，已忽略。</source>
        <translation>The archive has extra data after its end; it was ignored.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>7zz 已被终止（信号 %1）</source>
        <translation>7zz was terminated (signal %1)</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>压缩包不完整：数据提前结束</source>
        <translation>The archive is incomplete: its data ends early</translation>
    </message>
    <message>
        <source>测试发现错误</source>
        <translation type="vanished">The Test Found Errors</translation>
    </message>
    <message>
        <source>测试发现错误：%@</source>
        <translation type="vanished">The test found errors: %@</translation>
    </message>
    <message>
        <source>测试通过</source>
        <translation type="vanished">Test passed</translation>
    </message>
    <message>
        <source>测试通过：%1，%2</source>
        <translation type="vanished">Test passed: %1, %2</translation>
    </message>
    <message numerus="yes">
        <location line="+242"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln archive</numerusform>
            <numerusform>%Ln archives</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln 个文件</source>
        <translation>
            <numerusform>%Ln file</numerusform>
            <numerusform>%Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>测试通过：%Ln 个文件</source>
        <translation type="vanished">
            <numerusform>Test passed: %Ln file</numerusform>
            <numerusform>Test passed: %Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-192"/>
        <source>另有 %n 处问题，详见详细信息。</source>
        <translation>
            <numerusform>%n more problem: see the details.</numerusform>
            <numerusform>%n more problems: see the details.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>无法启动 7zz。</source>
        <translation>Cannot start 7zz.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>7zz 报告了错误。</source>
        <translation>7zz reported an error.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>压缩包有错误。</source>
        <translation>The archive has errors.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包有错误：%@</source>
        <translation>The archive has errors: %@</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>压缩包没有错误。</source>
        <translation>The archive has no errors.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1都没有错误：%2。</source>
        <translation>%1 have no errors: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>压缩包没有错误：%Ln 个文件。</source>
        <translation>
            <numerusform>The archive has no errors: %Ln file.</numerusform>
            <numerusform>The archive has no errors: %Ln files.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>警告：%@</source>
        <translation>Warning: %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7zz 的报告：</source>
        <translation>7zz’s report:</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>解压出错</source>
        <translation>Extraction Error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩出错</source>
        <translation>Compression error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名失败</source>
        <translation>Rename Failed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除失败</source>
        <translation>Deletion Failed</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>密码错误</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入正确的密码后重试。</source>
        <translation>Enter the correct password and try again.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <location filename="../src/panes/Entry.cpp" line="+97"/>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>EntryModel</name>
    <message>
        <location filename="../src/ui/EntryModel.cpp" line="+40"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩后大小</source>
        <translation>Packed Size</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>修改时间</source>
        <translation>Modified</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>创建时间</source>
        <translation>Created</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>属性</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>方法</source>
        <translation>Method</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>加密</source>
        <translation>Encrypted</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>注释</source>
        <translation>Comment</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>所在文件夹</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>ExtractConflicts</name>
    <message>
        <location filename="../src/operations/ExtractConflicts.cpp" line="+293"/>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全是</source>
        <translation>Yes to All</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全否</source>
        <translation>No to All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名</source>
        <translation>Rename automatically</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全部自动重命名</source>
        <translation>Rename All Automatically</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>目标文件夹已包含同名文件：
%@</source>
        <translation>The destination folder already contains a file with this name:
%@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是否用压缩包中的文件替换已有文件？</source>
        <translation>Replace the existing file with the one from the archive?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>确认文件替换</source>
        <translation>Confirm File Replacement</translation>
    </message>
</context>
<context>
    <name>ExtractDialog</name>
    <message>
        <location filename="../src/ui/ExtractDialog.cpp" line="+52"/>
        <location line="+8"/>
        <source>解压：%@</source>
        <translation>Extract: %@</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+162"/>
        <source>解压到：</source>
        <translation>Extract to:</translation>
    </message>
    <message>
        <location line="-148"/>
        <source>「*」会替换成各压缩包的名称</source>
        <translation>“*” is replaced by each archive&apos;s name</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在检查目标文件夹…</source>
        <translation>Checking the destination folder…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>路径模式：</source>
        <translation>Path mode:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消除重复的根文件夹</source>
        <translation>Eliminate duplicated root folder</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>覆盖方式：</source>
        <translation>Overwrite mode:</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>只解压选中的 %Ln 个项目</source>
        <translation>
            <numerusform>Extract only the %Ln selected item</numerusform>
            <numerusform>Extract only the %Ln selected items</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>显示密码</source>
        <translation>Show password</translation>
    </message>
</context>
<context>
    <name>ExtractFlow</name>
    <message>
        <location filename="../src/operations/ExtractFlow.cpp" line="+209"/>
        <source>密码错误</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入正确的密码后重试。</source>
        <translation>Enter the correct password and try again.</translation>
    </message>
    <message>
        <location line="+88"/>
        <location line="+398"/>
        <source>解压失败</source>
        <translation>Extraction Failed</translation>
    </message>
    <message>
        <location line="-385"/>
        <location line="+400"/>
        <source>正在解压 %@</source>
        <translation>Extracting %@</translation>
    </message>
    <message>
        <location line="-317"/>
        <source>这些项目已解压，但未能放到「%@」中：
%@</source>
        <translation>These items were extracted but could not be put into “%@”:
%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>它们留在「%@」中。</source>
        <translation>They are left in “%@”.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解压未全部完成</source>
        <translation>Extraction Not Fully Completed</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>解压</source>
        <translation>Extract</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包。</source>
        <translation>Select an archive first.</translation>
    </message>
    <message>
        <location line="+293"/>
        <source>「%@」：%@</source>
        <translation>“%@”: %@</translation>
    </message>
    <message>
        <location line="-323"/>
        <location line="+351"/>
        <source>解压完成，但有警告</source>
        <translation>Extracted, with warnings</translation>
    </message>
</context>
<context>
    <name>ExtractOptions</name>
    <message>
        <location filename="../src/options/ExtractOptions.cpp" line="+10"/>
        <source>提示覆盖</source>
        <translation>Ask before overwriting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>直接覆盖</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>跳过已有文件</source>
        <translation>Skip existing files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名新文件</source>
        <translation>Rename extracted files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名已有文件</source>
        <translation>Rename existing files</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>完整路径</source>
        <translation>Full paths</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无路径</source>
        <translation>No paths</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>绝对路径</source>
        <translation>Absolute paths</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>从当前文件夹起的路径</source>
        <translation>Paths from the current folder</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln archive</numerusform>
            <numerusform>%Ln archives</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtractSafety</name>
    <message numerus="yes">
        <location filename="../src/operations/ExtractSafety.cpp" line="+27"/>
        <source>……以及另外 %Ln 项</source>
        <translation>
            <numerusform>…and %Ln more item</numerusform>
            <numerusform>…and %Ln more items</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>写到所选文件夹之外</source>
        <translation>Writing Outside the Chosen Folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>以下项目将写到所选文件夹之外：
%@</source>
        <translation>These items will be written outside the chosen folder:
%@</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>仍然解压</source>
        <translation>Extract Anyway</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>以下链接指向目标文件夹之外，未解压：
%@</source>
        <translation>These links point outside the destination folder and were not extracted:
%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>以下项目的路径经过压缩包中的链接，未解压：
%@</source>
        <translation>The paths of these items pass through a link in the archive; they were not extracted:
%@</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>部分项目未解压</source>
        <translation>Some Items Were Not Extracted</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <location filename="../src/operations/FileOps.cpp" line="+128"/>
        <source>只能复制普通文件、文件夹和符号链接。</source>
        <translation> Only regular files, folders and symbolic links can be copied.</translation>
    </message>
    <message>
        <location line="+413"/>
        <source>「%@」是失效的符号链接。</source>
        <translation>“%@” is a broken symbolic link.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%@」不存在。</source>
        <translation>“%@” does not exist.</translation>
    </message>
    <message>
        <location line="-441"/>
        <source>普通文件</source>
        <translation>a regular file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件夹</source>
        <translation>a folder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>符号链接</source>
        <translation>a symbolic link</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>命名管道</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>设备文件</source>
        <translation>a device</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>套接字</source>
        <translation>a socket</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」是%@。</source>
        <translation>“%@” is %@.</translation>
    </message>
    <message>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="-768"/>
        <location filename="../src/operations/FileOps.cpp" line="+12"/>
        <source>已取消。</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <location filename="../src/operations/FileOps.cpp" line="+113"/>
        <source>「%@」：%@</source>
        <translation>“%@”: %@</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>目标文件夹在它自己之内。</source>
        <translation>The destination folder is inside the folder itself.</translation>
    </message>
</context>
<context>
    <name>FileSource</name>
    <message>
        <location filename="../src/core/ViewDocument.cpp" line="+48"/>
        <source>这不是普通文件（可能是文件夹、命名管道或设备），不能查看。</source>
        <translation>This is not a regular file (perhaps a folder, a named pipe or a device); it cannot be viewed.</translation>
    </message>
</context>
<context>
    <name>FileSplit</name>
    <message>
        <location filename="../src/operations/FileSplit.cpp" line="+35"/>
        <source>「%@」：%@</source>
        <translation>“%@”: %@</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>「%@」不是普通文件。</source>
        <translation>“%@” is not a regular file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>只能读取普通文件。</source>
        <translation> Only regular files can be read.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>不会写入它。</source>
        <translation> It is not written to.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>已取消。</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <location line="+137"/>
        <location line="+67"/>
        <source>无法创建文件夹「%@」。</source>
        <translation>The folder “%@” cannot be created.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>没有找到分卷，没有合并任何内容。</source>
        <translation>No parts were found; nothing was merged.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>不会通过它写入。</source>
        <translation> Nothing is written through it.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>只能覆盖普通文件。</source>
        <translation> Only a regular file can be replaced.</translation>
    </message>
</context>
<context>
    <name>FolderAccess</name>
    <message>
        <location filename="../src/operations/FolderAccess.cpp" line="+87"/>
        <source>Ondrale 需要访问「%@」才能继续。请点「授权访问」（选择上层文件夹，例如个人文件夹，可一次授权全部）。</source>
        <translation>Ondrale needs access to “%@” to continue. Click “Grant Access” (choose a folder higher up, such as your home folder, to grant everything at once).</translation>
    </message>
</context>
<context>
    <name>FunctionKeyBar</name>
    <message>
        <location filename="../src/ui/FunctionKeyBar.cpp" line="+22"/>
        <source>查看</source>
        <translation>View</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件夹</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ItemsFlow</name>
    <message>
        <location filename="../src/operations/ItemsFlow.cpp" line="-206"/>
        <source>名称不能为空。</source>
        <translation>The name cannot be empty.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能是“.”或“..”。</source>
        <translation>The name cannot be “.” or “..”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能包含“/”。</source>
        <translation>The name cannot contain “/”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能包含空字符。</source>
        <translation>The name cannot contain a null character.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包里的名称不能包含换行符或无法识别的字符：7zz 会把它们显示成别的字符。</source>
        <translation>A name inside an archive cannot contain a line break or unreadable characters: 7zz shows them as other characters.</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+8"/>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新名称：</source>
        <translation>New name:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <location line="+21"/>
        <location line="+21"/>
        <location line="+19"/>
        <source>重命名失败</source>
        <translation>Rename Failed</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>此文件夹中已有名为「%@」的项目。</source>
        <translation>This folder already has an item named “%@”.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>压缩包中有多个名为「%@」的项目，7zz 无法只改其中一个。压缩包没有改变。</source>
        <translation>The archive holds several items named “%@”, and 7zz cannot rename only one of them. The archive was not changed.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在重命名</source>
        <translation>Renaming</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>7zz 没有找到「%@」，压缩包里没有改名。</source>
        <translation>7zz did not find “%@”; nothing in the archive was renamed.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>新建文件夹</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>新建文件</source>
        <translation>New File</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新建文本文档.txt</source>
        <translation>New Text Document.txt</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+15"/>
        <source>已存在</source>
        <translation>Already Exists</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+15"/>
        <source>确认删除</source>
        <translation>Confirm Deletion</translation>
    </message>
    <message numerus="yes">
        <location line="-15"/>
        <source>将 %Ln 个项目移到废纸篓？</source>
        <translation>
            <numerusform>Move %Ln item to the trash?</numerusform>
            <numerusform>Move %Ln items to the trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>从压缩包中删除 %Ln 个项目？此操作不可撤销。</source>
        <translation>
            <numerusform>Delete %Ln item from the archive? This cannot be undone.</numerusform>
            <numerusform>Delete %Ln items from the archive? This cannot be undone.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>确认永久删除</source>
        <translation>Confirm Permanent Deletion</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>永久删除 %Ln 个项目？它们不会移到废纸篓，此操作不可撤销。</source>
        <translation>
            <numerusform>Permanently delete %Ln item? It will not be moved to the trash, and this cannot be undone.</numerusform>
            <numerusform>Permanently delete %Ln items? They will not be moved to the trash, and this cannot be undone.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>永久删除</source>
        <translation>Delete Permanently</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>未能全部删除</source>
        <translation>Not Everything Was Deleted</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些项目没有删除或没有删完：</source>
        <translation>These items were not deleted, or not completely:</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+15"/>
        <location line="+16"/>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+32"/>
        <source>正在删除</source>
        <translation>Deleting</translation>
    </message>
</context>
<context>
    <name>JobView</name>
    <message>
        <location filename="../src/ui/JobView.cpp" line="+25"/>
        <source>正在计算…</source>
        <translation>Calculating…</translation>
    </message>
</context>
<context>
    <name>KeyCommand</name>
    <message>
        <location filename="../src/operations/KeyCommand.cpp" line="+35"/>
        <source>打开所选项目</source>
        <translation>Open the selected items</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示属性</source>
        <translation>Show properties</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在压缩包内浏览</source>
        <translation>Browse inside the archive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用默认应用打开</source>
        <translation>Open with the default application</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用编辑器打开</source>
        <translation>Open in an editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制（到另一栏）</source>
        <translation>Copy (to the other pane)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动（到另一栏）</source>
        <translation>Move (to the other pane)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件夹</source>
        <translation>New folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示或隐藏双栏</source>
        <translation>Show or hide the second pane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>切换到另一栏</source>
        <translation>Switch to the other pane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上层文件夹</source>
        <translation>Enclosing folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location line="+1"/>
        <source>移到废纸篓</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+1"/>
        <source>永久删除</source>
        <translation>Delete Permanently</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>选择或取消选择当前项目，移到下一项</source>
        <translation>Select or deselect the current item, move to the next</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>当前项目的菜单</source>
        <translation>Menu for the current item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>筛选显示的项目</source>
        <translation>Filter the items shown</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>清除筛选，停止搜索或读取</source>
        <translation>Clear the filter, stop a search or a reading</translation>
    </message>
    <message>
        <source>清除筛选，停止搜索</source>
        <translation type="vanished">Clear the filter, stop a search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件夹历史</source>
        <translation>Folder history</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前往收藏位置 1–9</source>
        <translation>Go to favorite 1–9</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>把当前位置存为收藏位置 1–9</source>
        <translation>Save this location as favorite 1–9</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="+62"/>
        <location line="+103"/>
        <location line="+16"/>
        <source>Ondrale</source>
        <translation>Ondrale</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>后台任务</source>
        <translation>Background Task</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>后台任务仍在进行。要停止并退出吗？</source>
        <translation>A background task is still running. Stop it and quit?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>停止并退出</source>
        <translation>Stop and Quit</translation>
    </message>
</context>
<context>
    <name>MemberFiles</name>
    <message>
        <location filename="../src/operations/MemberFiles.cpp" line="+128"/>
        <location line="+8"/>
        <location line="+53"/>
        <location line="+5"/>
        <source>解压失败</source>
        <translation>Extraction Failed</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>正在解压 %@</source>
        <translation>Extracting %@</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+48"/>
        <source>解压未全部完成</source>
        <translation>Extraction Not Fully Completed</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法打开</source>
        <translation>Cannot Open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7zz 没有把「%@」解压成文件。</source>
        <translation>7zz did not extract “%@” as a file.</translation>
    </message>
</context>
<context>
    <name>MemberStream</name>
    <message>
        <location filename="../src/core/MemberStream.cpp" line="+102"/>
        <source>无法读取「%@」：密码错误，或需要密码。</source>
        <translation>Cannot read “%@”: the password is wrong, or one is needed.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>7zz 在压缩包中找不到「%@」。</source>
        <translation>7zz cannot find “%@” in the archive.</translation>
    </message>
</context>
<context>
    <name>NameDecoding</name>
    <message>
        <location filename="../src/core/NameDecoding.cpp" line="+234"/>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GBK（简体中文）</source>
        <translation>GBK (Simplified Chinese)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Big5（繁体中文）</source>
        <translation>Big5 (Traditional Chinese)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shift-JIS（日文）</source>
        <translation>Shift-JIS (Japanese)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CP949（韩文）</source>
        <translation>CP949 (Korean)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CP866（俄文）</source>
        <translation>CP866 (Russian)</translation>
    </message>
</context>
<context>
    <name>OpenArchiveDialog</name>
    <message>
        <location filename="../src/ui/OpenArchiveDialog.cpp" line="+9"/>
        <source>打开压缩包…</source>
        <translation>Open Archive…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>压缩包</source>
        <translation>Archives</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所有文件</source>
        <translation>All files</translation>
    </message>
</context>
<context>
    <name>OptionsView</name>
    <message>
        <location filename="../src/ui/OptionsView.cpp" line="+59"/>
        <source>系统</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale</source>
        <translation>Ondrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件管理器</source>
        <translation>File Manager</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件夹</source>
        <translation>Folders</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>显示「..」项</source>
        <translation>Show the “..” item</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示隐藏文件</source>
        <translation>Show Hidden Files</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>整行选择</source>
        <translation>Select whole rows</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>显示网格线</source>
        <translation>Show grid lines</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>双栏时在下方显示功能键（F4–F8）</source>
        <translation>Show the function keys (F4–F8) at the bottom in dual-pane view</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>（macOS 表格始终整行选择）</source>
        <translation>(Tables always select whole rows)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>在桌面的文件管理器中显示解压结果</source>
        <translation>Show extracted files in the desktop&apos;s file manager</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>不勾选时，解压好的文件夹显示在 Ondrale 的另一栏中。</source>
        <translation>When unchecked, the extracted folder is shown in Ondrale&apos;s other pane.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>系统临时文件夹</source>
        <translation>The system&apos;s temporary folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>指定位置</source>
        <translation>A chosen location</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>工作文件夹：</source>
        <translation>Work folder:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>用于从压缩包中拖出或打开文件时的临时解压。</source>
        <translation>Used for temporary extraction when files are dragged out of an archive or opened from it.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>选择工作文件夹</source>
        <translation>Choose the work folder</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>跟随系统</source>
        <translation>Follow the system</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>更改语言后需要重新启动应用。</source>
        <translation>Changing the language requires restarting the application.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>需要重新启动</source>
        <translation>Restart Required</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新的语言将在重新启动后生效。现在重新启动吗？</source>
        <translation>The new language takes effect after a restart. Restart now?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>立即重新启动</source>
        <translation>Restart Now</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>PaneMenu</name>
    <message>
        <location filename="../src/ui/PaneMenu.cpp" line="+22"/>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在内部打开</source>
        <translation>Open Inside</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在外部打开</source>
        <translation>Open Outside</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解压…</source>
        <translation>Extract…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>添加到压缩包…</source>
        <translation>Add to Archive…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到…</source>
        <translation>Copy To…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动到…</source>
        <translation>Move To…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>永久删除…</source>
        <translation>Delete Permanently…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>*（全部）</source>
        <translation>* (all)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>解压到同名文件夹</source>
        <translation>Extract to a Folder of the Same Name</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压到「%@」</source>
        <translation>Extract to “%@”</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压到各自的文件夹</source>
        <translation>Extract Each to Its Own Folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解压到此处</source>
        <translation>Extract Here</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>文件名编码</source>
        <translation>File Name Encoding</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>自动（%@）</source>
        <translation>Automatic (%@)</translation>
    </message>
</context>
<context>
    <name>PaneView</name>
    <message>
        <location filename="../src/ui/PaneView.cpp" line="+265"/>
        <source>没有匹配的项目</source>
        <translation>No matching items</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件夹不存在</source>
        <translation>This folder does not exist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有权限读取此文件夹</source>
        <translation>You do not have permission to read this folder</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <location filename="../src/panes/Panel.cpp" line="+201"/>
        <source>「%@」不存在，显示的是「%@」。</source>
        <translation>“%@” does not exist. Showing “%@” instead.</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>从第一卷「%@」打开</source>
        <translation>Opened from the first volume “%@”</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>无法作为压缩包打开</source>
        <translation>Cannot Open as an Archive</translation>
    </message>
    <message>
        <location line="-140"/>
        <location line="+402"/>
        <location line="+16"/>
        <source>无法打开</source>
        <translation>Cannot Open</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>压缩包还在读取中</source>
        <translation>The archive is still being read</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%@」还没有读完，读完之后才能处理其中的项目。按 Esc 可以停止读取。</source>
        <translation>“%@” has not been read to its end yet; its items can be worked on once it has. Press Esc to stop reading.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>「%@」的名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>The name of “%@” is not valid UTF-8 text, so no path can name it.</translation>
    </message>
    <message>
        <location line="-402"/>
        <location line="+418"/>
        <source>「%@」不是普通文件，不能作为压缩包打开。</source>
        <translation>“%@” is not a regular file and cannot be opened as an archive.</translation>
    </message>
    <message>
        <location line="-666"/>
        <location line="+879"/>
        <source>路径不存在</source>
        <translation>The Path Does Not Exist</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <location filename="../src/ui/ProgressPanel.cpp" line="+56"/>
        <source>后台</source>
        <translation>Background</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+154"/>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="-153"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>已用时间：</source>
        <translation>Elapsed:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>总大小：</source>
        <translation>Total size:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>剩余时间：</source>
        <translation>Remaining:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件：</source>
        <translation>Files:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已处理：</source>
        <translation>Processed:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩率：</source>
        <translation>Compression ratio:</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>（已暂停）</source>
        <translation> (paused)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>继续</source>
        <translation>Resume</translation>
    </message>
</context>
<context>
    <name>QtQuestions</name>
    <message>
        <location filename="../src/ui/QtQuestions.cpp" line="+95"/>
        <location line="+14"/>
        <source>详细信息</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>隐藏详细信息</source>
        <translation>Hide Details</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <location line="+22"/>
        <location line="+108"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>授权访问</source>
        <translation>Grant Access</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+72"/>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>在此文件夹及其所有子文件夹中查找。</source>
        <translation>Looks in this folder and all folders below it.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在压缩包的此文件夹及其所有子文件夹中查找。</source>
        <translation>Looks in this folder of the archive and all folders below it.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>名称中的文字，或 *.txt 之类的通配符</source>
        <translation>Text in the name, or a pattern such as *.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名称(&amp;N)：</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+24"/>
        <source>不限</source>
        <translation>Any</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>大小(&amp;S)：</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>修改日期(&amp;M)：</source>
        <translation>&amp;Modified:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>同时搜索压缩包内的项目(&amp;A)</source>
        <translation>Also search inside &amp;archives</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <location filename="../src/core/Questions.cpp" line="+9"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+15"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>「%@」已加密</source>
        <translation>“%@” is encrypted</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>输入密码</source>
        <translation>Enter Password</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>输入的密码不能打开「%@」。</source>
        <translation>The password does not open “%@”.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>密码错误</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>重试</source>
        <translation>Try Again</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <location filename="../src/ui/RenameDialog.cpp" line="+69"/>
        <source>原名称</source>
        <translation>Old Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新名称</source>
        <translation>New Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>问题</source>
        <translation>Problem</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>批量重命名</source>
        <translation>Rename Multiple Items</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>[N] 名称（不含扩展名）&#x3000;[E] 扩展名&#x3000;[N2-5] 名称的第 2 到第 5 个字符&#x3000;[C] 计数器&#x3000;[C:3] 三位数的计数器
[Y] 年&#x3000;[M] 月&#x3000;[D] 日&#x3000;[h] 时&#x3000;[m] 分&#x3000;[s] 秒（修改时间）&#x3000;[[ 表示字符「[」</source>
        <translation>[N] name (without extension)   [E] extension   [N2-5] characters 2 to 5 of the name   [C] counter   [C:3] three-digit counter
[Y] year   [M] month   [D] day   [h] hour   [m] minute   [s] second (modification time)   [[ stands for the character “[”</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>名称模式：</source>
        <translation>Name pattern:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>[N] 名称</source>
        <translation>[N] Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[E] 扩展名</source>
        <translation>[E] Extension</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[C] 计数器</source>
        <translation>[C] Counter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>起始：</source>
        <translation>Start:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>步长：</source>
        <translation>Step:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>位数：</source>
        <translation>Digits:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>计数器：</source>
        <translation>Counter:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>正则表达式</source>
        <translation>Regular expression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换文本中的 \1 到 \9 代表括号捕获的内容。</source>
        <translation>In the replacement text, \1 to \9 stand for what the parentheses captured.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换为：</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>查找：</source>
        <translation>Find:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>不变</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>小写</source>
        <translation>lowercase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>大写</source>
        <translation>UPPERCASE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>每个词首字母大写</source>
        <translation>Capitalize Each Word</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大小写：</source>
        <translation>Case:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message numerus="yes">
        <location line="+60"/>
        <source>%Ln 个项目将重命名。</source>
        <translation>
            <numerusform>%Ln item will be renamed.</numerusform>
            <numerusform>%Ln items will be renamed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln 个项目有问题（已标出），解决之前不能重命名。</source>
        <translation>
            <numerusform> %Ln item has a problem (marked); nothing can be renamed until it is solved.</numerusform>
            <numerusform> %Ln items have problems (marked); nothing can be renamed until they are solved.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameFlow</name>
    <message numerus="yes">
        <location filename="../src/operations/RenameFlow.cpp" line="+105"/>
        <source>……等 %Ln 个</source>
        <translation>
            <numerusform>… (%Ln in all)</numerusform>
            <numerusform>… (%Ln in all)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>批量重命名</source>
        <translation>Rename Multiple Items</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>请先选择要重命名的项目。</source>
        <translation>Select the items to rename first.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>搜索结果中的项目可能位于不同的文件夹，不能一起重命名。请在它们所在的文件夹中重命名。</source>
        <translation>Items in search results may lie in different folders and cannot be renamed together. Rename them in the folders that hold them.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>压缩包中有多个成员与这些项目同名，7zz 无法只改其中一个，已略过：</source>
        <translation>The archive holds several members with the same names as these items, and 7zz cannot rename only one of them. They were skipped:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>新名称与原名称相同，没有需要重命名的项目。</source>
        <translation>The new names are the same as the old ones; there is nothing to rename.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」→「%@」：%@</source>
        <translation>“%@” → “%@”: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>这些项目无法重命名，没有改动任何项目：</source>
        <translation>These items cannot be renamed; nothing was changed:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法重命名</source>
        <translation>Cannot Rename</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>正在撤销重命名</source>
        <translation>Undoing Rename</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+90"/>
        <source>正在重命名</source>
        <translation>Renaming</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>%@ → %@</source>
        <translation>%@ → %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%@」没有改名为「%@」：%@</source>
        <translation>“%@” was not renamed to “%@”: %@</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>已重命名 %Ln 个项目。</source>
        <translation>
            <numerusform>%Ln item was renamed.</numerusform>
            <numerusform>%Ln items were renamed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln 个项目保留原名。</source>
        <translation>
            <numerusform> %Ln item kept its name.</numerusform>
            <numerusform> %Ln items kept their names.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已重命名：</source>
        <translation>Renamed:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保留原名：</source>
        <translation>Kept their names:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%@」没能改回原名，现在名为「%@」。</source>
        <translation>“%@” could not get its old name back and is now named “%@”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名已取消</source>
        <translation>Rename Cancelled</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+59"/>
        <source>重命名失败</source>
        <translation>Rename Failed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7zz 没有给这些项目改名：</source>
        <translation>7zz did not rename these items:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>撤销上次重命名</source>
        <translation>Undo Last Rename</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有可以撤销的重命名。</source>
        <translation>There is no rename to undo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>「%@」已不在，或已换成另一个项目</source>
        <translation>“%@” is gone, or has been replaced by another item</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有另一个项目名为「%@」</source>
        <translation>Another item is already named “%@”</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」在上次重命名之后有了改动，无法撤销：</source>
        <translation>The folder “%@” has changed since the last rename, so the rename cannot be undone:</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>把「%@」中 %Ln 个项目改回原来的名称？</source>
        <translation>
            <numerusform>Give %Ln item in “%@” its old name back?</numerusform>
            <numerusform>Give %Ln items in “%@” their old names back?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
</context>
<context>
    <name>RenamePlan</name>
    <message>
        <location filename="../src/operations/RenamePlan.cpp" line="+88"/>
        <source>模式中的「[」没有对应的「]」；字面的「[」请写作「[[」。</source>
        <translation>A “[” in the pattern has no matching “]”; write a literal “[” as “[[”.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>无法识别占位符「[%@]」。</source>
        <translation>The placeholder “[%@]” is not recognized.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>正则表达式有误：%@</source>
        <translation>Error in the regular expression: %@</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>此项目没有修改时间。</source>
        <translation>This item has no modification time.</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>名称超过 255 字节。</source>
        <translation>The name is longer than 255 bytes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称首尾有空格：选中的项目里有按代码页存储的名称，7zz 无法在同一次改名中接受它。</source>
        <translation>The name begins or ends with a space: some selected items have names stored in a code page, and 7zz cannot accept such a name in the same rename.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>与另一个选中项目的新名称相同。</source>
        <translation>Same as the new name of another selected item.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹中已有同名的项目。</source>
        <translation>The folder already has an item with this name.</translation>
    </message>
</context>
<context>
    <name>ReplaceVersions</name>
    <message>
        <location filename="../src/operations/ReplaceVersions.cpp" line="+25"/>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>已有文件</source>
        <translation>Existing file</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>压缩包中的文件</source>
        <translation>File in the archive</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>新文件</source>
        <translation>New file</translation>
    </message>
</context>
<context>
    <name>ReportsFlow</name>
    <message>
        <location filename="../src/operations/ReportsFlow.cpp" line="+53"/>
        <source>只能计算普通文件的校验和。</source>
        <translation> Checksums can only be calculated for regular files.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>无法读取压缩包的内容：%@</source>
        <translation>Cannot read the archive’s contents: %@</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包。</source>
        <translation>Select an archive first.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln archive</numerusform>
            <numerusform>%Ln archives</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在测试 %@</source>
        <translation>Testing %@</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>测试完成：没有发现错误</source>
        <translation>Test Complete: No Errors Found</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>测试发现错误</source>
        <translation>The Test Found Errors</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+43"/>
        <source>CRC SHA</source>
        <translation>CRC SHA</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>请先选择文件。</source>
        <translation>Select files first.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>「%@」的名称含有换行符或无法识别的字符，7zz 会把它报告成别的名称。</source>
        <translation>The name “%@” holds a line break or unreadable characters; 7zz would report it under another name.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>校验和 %@</source>
        <translation>Checksums %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部</source>
        <translation>all</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>压缩包：%@
</source>
        <translation>Archive: %@
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  %@：%@
</source>
        <translation>  %@: %@
</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>名称：%@
路径：%@
</source>
        <translation>Name: %@
Path: %@
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>大小：%@（%@）
</source>
        <translation>Size: %@ (%@)
</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>压缩后大小：%@
</source>
        <translation>Packed size: %@
</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>修改时间：%@
创建时间：%@
属性：%@
</source>
        <translation>Modified: %@
Created: %@
Attributes: %@
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CRC：%@
</source>
        <translation>CRC: %@
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>方法：%@
</source>
        <translation>Method: %@
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>加密：%@
</source>
        <translation>Encrypted: %@
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注释：%@
</source>
        <translation>Comment: %@
</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>项目：%@（文件夹 %@，文件 %@）
大小：%@（%@）
</source>
        <translation>Items: %@ (folders %@, files %@)
Size: %@ (%@)
</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+11"/>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>RowReach</name>
    <message>
        <location filename="../src/operations/RowReach.cpp" line="+120"/>
        <location line="+7"/>
        <source>无法处理这些项目</source>
        <translation>Some Items Cannot Be Handled</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>这些项目的名称不是有效的 UTF-8 文本，无法用路径指明它们，已略过：
%@</source>
        <translation>The names of these items are not valid UTF-8 text, so no path can name them. They were skipped:
%@</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>这些项目位于压缩包内，请先打开压缩包，已略过：
%@</source>
        <translation>These items are inside archives; open the archive first. Skipped:
%@</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法单独解压</source>
        <translation>Cannot Extract on Its Own</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包中这些成员的名称含有换行符，或以旧编码存储且首尾有空白，7-Zip 无法单独指明它们，已略过：
%@

解压整个压缩包时会包括它们。</source>
        <translation>The names of these members contain a line break, or are stored in a legacy encoding with blanks at either end, so 7-Zip cannot name them on their own. They were skipped:
%@

Extracting the whole archive includes them.</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <location filename="../src/core/Runner.cpp" line="+67"/>
        <source>请稍候</source>
        <translation>Please Wait</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>Another task is running.</translation>
    </message>
</context>
<context>
    <name>SaveBack</name>
    <message>
        <source>「%@」在另一个压缩包里，改动不能直接写回。</source>
        <translation type="vanished">“%@” is inside another archive; changes cannot be written back directly.</translation>
    </message>
    <message>
        <source>「%@」是压缩的 tar 包，不能直接更新其中的文件。</source>
        <translation type="vanished">“%@” is a compressed tar archive; files in it cannot be updated directly.</translation>
    </message>
    <message>
        <location filename="../src/operations/SaveBack.cpp" line="+360"/>
        <source>「%@」是分卷压缩包，不能更新。</source>
        <translation>“%@” is a multi-volume archive and cannot be updated.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7zz 不能更新 %@ 格式的压缩包。</source>
        <translation>7zz cannot update archives in the %@ format.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩包「%@」已不在原处。</source>
        <translation>The archive “%@” is no longer where it was.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>压缩包「%@」不能写入：%@。</source>
        <translation>The archive “%@” cannot be written: %@.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>「%@」已修改，但没有放回压缩包「%@」。</source>
        <translation>“%@” has been modified but was not put back into the archive “%@”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+257"/>
        <location line="+84"/>
        <source>修改后的文件在：</source>
        <translation>The modified file is at:</translation>
    </message>
    <message>
        <location line="-332"/>
        <location line="+5"/>
        <source>更新压缩包</source>
        <translation>Update Archive</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>「%@」已修改，还没有放回压缩包「%@」。要更新压缩包吗？</source>
        <translation>“%@” has been modified and is not yet back in the archive “%@”. Update the archive?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>放弃修改</source>
        <translation>Discard Changes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>保留副本</source>
        <translation>Keep Copy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%@」已修改。要更新压缩包「%@」吗？</source>
        <translation>“%@” has been modified. Update the archive “%@”?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>不更新</source>
        <translation>Don’t Update</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法更新压缩包</source>
        <translation>Cannot Update Archive</translation>
    </message>
    <message>
        <source>正在更新 %@</source>
        <translation type="vanished">Updating %@</translation>
    </message>
    <message>
        <location line="+212"/>
        <source>更新压缩包失败</source>
        <translation>Updating the Archive Failed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%@」没有放回压缩包「%@」。</source>
        <translation>“%@” was not put back into the archive “%@”.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>「%@」没有移到「%@」：%@</source>
        <translation>“%@” was not moved to “%@”: %@</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>修改过的文件已保留</source>
        <translation>Modified Files Kept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些文件的修改没有放回压缩包，已保存在：</source>
        <translation>The changes to these files were not put back into their archives; they were saved to:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法保留修改过的文件</source>
        <translation>Cannot Keep Modified Files</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ondrale 没有退出，以免这些修改随工作文件夹一起删除。</source>
        <translation>Ondrale did not quit, so that these changes are not deleted with the work folder.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>修改过的文件已保留在：%@</source>
        <translation>Modified file kept at: %@</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <location filename="../src/platform/ServiceFiles.cpp" line="+77"/>
        <source>无法设为可执行：%1</source>
        <translation>Cannot make %1 executable</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
</context>
<context>
    <name>ServicesInfo</name>
    <message>
        <location filename="../src/ui/ServicesInfo.cpp" line="+19"/>
        <source>Finder 右键菜单（快速操作 / 服务）</source>
        <translation>File manager context menu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>在 Finder 中右键文件 → 「快速操作」或「服务」可看到：</source>
        <translation>Right-click files in Dolphin (Actions / Ondrale) or GNOME Files (Scripts) to see:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>如果看不到：打开「系统设置 → 键盘 → 键盘快捷键 → 服务 → 文件和文件夹」，勾选上面这些「Ondrale」项目。</source>
        <translation>If they are missing: the Dolphin service menu and the GNOME Files scripts are installed for your account only; “Refresh Services” installs them again, together with Ondrale’s application entry, for this copy of Ondrale.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>打开键盘快捷键设置</source>
        <translation>Open Keyboard Shortcut Settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>刷新服务菜单</source>
        <translation>Refresh Services</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ondrale：添加到压缩包…</source>
        <translation>Ondrale: Add to Archive…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：压缩为 .7z</source>
        <translation>Ondrale: Compress to .7z</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale：压缩为 .zip</source>
        <translation>Ondrale: Compress to .zip</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：解压到当前位置</source>
        <translation>Ondrale: Extract Here</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale：解压到同名文件夹</source>
        <translation>Ondrale: Extract to a Folder of the Same Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：CRC SHA 校验</source>
        <translation>Ondrale: CRC SHA Checksums</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法刷新服务菜单</source>
        <translation>Cannot refresh the services</translation>
    </message>
</context>
<context>
    <name>StagedExtraction</name>
    <message>
        <location filename="../src/core/StagedExtraction.cpp" line="+106"/>
        <source>无法创建文件夹「%@」。</source>
        <translation>The folder “%@” cannot be created.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法在「%@」中创建临时文件夹：%@</source>
        <translation>A temporary folder cannot be created in “%@”: %@</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/ui/StatusBar.cpp" line="+39"/>
        <source>停止搜索</source>
        <translation>Stop search</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>停止读取</source>
        <translation>Stop reading</translation>
    </message>
    <message numerus="yes">
        <location line="+121"/>
        <source>选定 %1 / %Ln 个项目</source>
        <translation>
            <numerusform>%1 of %Ln item selected</numerusform>
            <numerusform>%1 of %Ln items selected</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选定大小 %@</source>
        <translation>Selected size %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>总计 %@</source>
        <translation>Total %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>修改时间 %@</source>
        <translation>Modified %@</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln 个项目未显示</source>
        <translation>
            <numerusform>%Ln item not shown</numerusform>
            <numerusform>%Ln items not shown</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>这些成员的路径以“/”开头或含有“..”，会指向压缩包之外，因此不显示；解压整个压缩包时仍会包括它们。</source>
        <translation>The paths of these members start with “/” or contain “..” and would point outside the archive, so they are not shown; extracting the whole archive still includes them.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>显示 %1 / %Ln 个项目</source>
        <translation>
            <numerusform>Showing %1 of %Ln item</numerusform>
            <numerusform>Showing %1 of %Ln items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>正在搜索，已找到 %Ln 个</source>
        <translation>
            <numerusform>Searching, %Ln found</numerusform>
            <numerusform>Searching, %Ln found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>找到 %Ln 个</source>
        <translation>
            <numerusform>%Ln found</numerusform>
            <numerusform>%Ln found</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1；%2</source>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%Ln 个项目无法读取</source>
        <translation>
            <numerusform>%Ln item could not be read</numerusform>
            <numerusform>%Ln items could not be read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个文件夹无法读取</source>
        <translation type="vanished">
            <numerusform>%Ln folder could not be read</numerusform>
            <numerusform>%Ln folders could not be read</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>正在读取「%@」，已读 %@ 个项目</source>
        <translation>Reading “%@”: %@ items so far</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>正在读取「%@」…</source>
        <translation>Reading “%@”…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>格式：%@</source>
        <translation>Format: %@</translation>
    </message>
</context>
<context>
    <name>SyncPlanner</name>
    <message>
        <location filename="../src/operations/SyncPlan.cpp" line="+98"/>
        <location line="+12"/>
        <source>「%@」是只读的，不能写入。</source>
        <translation>“%@” is read-only: nothing can be written there.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>「%@」在另一个压缩包内，改动无法写回它所在的压缩包。</source>
        <translation>“%@” is inside another archive: changes cannot be written back to the archive that holds it.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%@」是压缩的 tar 包，只能整体读取，不能在其中添加或删除项目。</source>
        <translation>“%@” is a compressed tarball, read only as a whole: items cannot be added to it or deleted from it.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7-Zip 不能修改「%@」这种格式的压缩包。</source>
        <translation>7-Zip cannot change archives in the format of “%@”.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>两侧的文件不同，但修改时间相同，无法判断哪一侧较新。</source>
        <translation>The files differ but their modification times are the same: neither side can be told to be newer.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>一侧是文件，另一侧是同名的文件夹，不能互相替换。</source>
        <translation>A file on one side and a folder of the same name on the other cannot replace each other.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>The name is not valid UTF-8 text: no path can name it.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7-Zip 会把这个名称（含有换行符）列成另一个，放进压缩包后就无法再指明它。</source>
        <translation>7-Zip would list this name (it holds a line break) as another: once in the archive it could no longer be named.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包中的这个成员存储为「%@」，添加会留下两个同名的成员。</source>
        <translation>This member is stored in the archive as “%@”: adding would leave two members of the same name.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>不处理</source>
        <translation>Leave</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+17"/>
        <source>复制到右侧</source>
        <translation>Copy to the right</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+17"/>
        <source>复制到左侧</source>
        <translation>Copy to the left</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>双向：较新的一侧覆盖另一侧</source>
        <translation>Both ways: the newer side over the other</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <source>删除左侧</source>
        <translation>Delete on the left</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+15"/>
        <source>删除右侧</source>
        <translation>Delete on the right</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>替换右侧</source>
        <translation>Replace on the right</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换左侧</source>
        <translation>Replace on the left</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/core/SystemError.cpp" line="+16"/>
        <source>磁盘空间不足</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>目标位置只读</source>
        <translation>The destination is read-only</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>没有权限</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件或文件夹不存在</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有同名的项目</source>
        <translation>An item with the same name already exists</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称太长</source>
        <translation>The name is too long</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>设备读写出错</source>
        <translation>The device reported a read or write error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>路径中的某一项不是文件夹</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>这是一个文件夹</source>
        <translation>This is a folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹不是空的</source>
        <translation>The folder is not empty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件太大</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>符号链接的层级太多</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>打开的文件太多</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内存不足</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>系统错误：%1</source>
        <translation>System error: %1</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../src/ui/TextView.cpp" line="+19"/>
        <source>复制全部</source>
        <translation>Copy All</translation>
    </message>
</context>
<context>
    <name>TextWindows</name>
    <message>
        <location filename="../src/ui/TextWindows.cpp" line="+40"/>
        <location line="+14"/>
        <source>详细信息</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>隐藏详细信息</source>
        <translation>Hide Details</translation>
    </message>
</context>
<context>
    <name>ToolbarRow</name>
    <message>
        <location filename="../src/ui/ToolbarRow.cpp" line="+44"/>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>解压</source>
        <translation>Extract</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>解压…</source>
        <translation>Extract…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>信息</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>后台任务 %@%</source>
        <translation>Background task %@%</translation>
    </message>
</context>
<context>
    <name>TransferFlow</name>
    <message>
        <location filename="../src/operations/TransferFlow.cpp" line="+77"/>
        <location line="+16"/>
        <location line="+17"/>
        <location line="+267"/>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <location line="-300"/>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>请先选择项目。</source>
        <translation>Select items first.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>移动到：</source>
        <translation>Move to:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>复制到：</source>
        <translation>Copy to:</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+290"/>
        <source>不能从压缩包中移动，已改为复制（解压）。</source>
        <translation>Items cannot be moved out of an archive; they are copied (extracted) instead.</translation>
    </message>
    <message>
        <location line="-230"/>
        <location line="+6"/>
        <source>解压失败</source>
        <translation>Extraction Failed</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>正在解压</source>
        <translation>Extracting</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>解压未全部完成</source>
        <translation>Extraction Not Fully Completed</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>只能复制普通文件、文件夹和符号链接。</source>
        <translation> Only regular files, folders and symbolic links can be copied.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+105"/>
        <location line="+17"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>目标文件夹在它自己之内。</source>
        <translation>The destination folder is inside the folder itself.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%@：目标位置的「%@」就是它自己或包含它，不能替换。</source>
        <translation>%@: “%@” at the destination is the item itself or holds it, and cannot be replaced.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>确认文件替换</source>
        <translation>Confirm File Replacement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>目标位置已存在「%@」，要替换吗？</source>
        <translation>The destination already has “%@”. Replace it?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全是</source>
        <translation>Yes to All</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全否</source>
        <translation>No to All</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+164"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>这些项目已完成：</source>
        <translation>These items were completed:</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>未能把原有项目移到废纸篓，没有替换。</source>
        <translation>The existing item could not be moved to the Trash, so it was not replaced. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%@：%@（新内容在「%@」）</source>
        <translation>%@: %@ (the new contents are in “%@”)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>复制还是移动？</source>
        <translation>Copy or move?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>把 %Ln 个项目放到「%@」：</source>
        <translation>
            <numerusform>Put %Ln item into “%@”:</numerusform>
            <numerusform>Put %Ln items into “%@”:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到这里</source>
        <translation>Copy Here</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>移动到这里</source>
        <translation>Move Here</translation>
    </message>
    <message>
        <location line="-128"/>
        <source>部分项目失败</source>
        <translation>Some Items Failed</translation>
    </message>
    <message numerus="yes">
        <location line="-133"/>
        <source>移动 %Ln 个项目到：</source>
        <translation>
            <numerusform>Move %Ln item to:</numerusform>
            <numerusform>Move %Ln items to:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>复制 %Ln 个项目到：</source>
        <translation>
            <numerusform>Copy %Ln item to:</numerusform>
            <numerusform>Copy %Ln items to:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+209"/>
        <source>正在移动</source>
        <translation>Moving</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>正在复制</source>
        <translation>Copying</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>添加</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <location filename="../src/platform/Trash.cpp" line="+158"/>
        <source>无法创建废纸篓文件夹 %1</source>
        <translation>Cannot create the trash folder %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>「%1」所在的磁盘上没有可用的废纸篓</source>
        <translation>The disk holding “%1” has no trash that can be used</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>废纸篓中同名的项目太多</source>
        <translation>Too many items of the same name in the trash</translation>
    </message>
</context>
<context>
    <name>UtilitiesFlow</name>
    <message>
        <location filename="../src/operations/UtilitiesFlow.cpp" line="+78"/>
        <location line="+6"/>
        <location line="+4"/>
        <location line="+11"/>
        <source>分割文件</source>
        <translation>Split File</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>请选择一个文件。</source>
        <translation>Select one file.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只能分割普通文件。</source>
        <translation> Only regular files can be split.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>分卷大小（如 10M、100M、650M、4092M）：</source>
        <translation>Part size (for example 10M, 100M, 650M, 4092M):</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>分割到：</source>
        <translation>Split into:</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>已分割为 %Ln 个文件。</source>
        <translation>
            <numerusform>Split into %Ln file.</numerusform>
            <numerusform>Split into %Ln files.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>分割失败</source>
        <translation>Split Failed</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>分割完成</source>
        <translation>Split Complete</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+19"/>
        <source>合并文件</source>
        <translation>Merge Files</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>请选择第一个分卷文件（如 xxx.001）。</source>
        <translation>Select the first part file (such as xxx.001).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>找不到分卷「%@」，没有合并。</source>
        <translation>The part “%@” cannot be found; nothing was merged.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只能合并普通文件。</source>
        <translation> Only regular files can be merged.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>文件已存在</source>
        <translation>File Exists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%@
要覆盖吗？</source>
        <translation>%@
Overwrite it?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>覆盖</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+6"/>
        <location line="+14"/>
        <location line="+26"/>
        <source>合并失败</source>
        <translation>Merge Failed</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>正在分割</source>
        <translation>Splitting</translation>
    </message>
    <message numerus="yes">
        <location line="+48"/>
        <source>合并 %Ln 个分卷到：</source>
        <translation>
            <numerusform>Merge %Ln part into:</numerusform>
            <numerusform>Merge %Ln parts into:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>正在合并</source>
        <translation>Merging</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>合并完成</source>
        <translation>Merge Complete</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>已合并 %Ln 个分卷：
%1</source>
        <translation>
            <numerusform>Merged %Ln part:
%1</numerusform>
            <numerusform>Merged %Ln parts:
%1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+5"/>
        <source>对比</source>
        <translation>Compare</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>请选中两个文件（同一栏选两个，或两栏各选一个）。</source>
        <translation>Select two files (two in one pane, or one in each pane).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有找到比较工具（请安装 meld、kdiff3 或 kompare）。</source>
        <translation>No comparison tool found (install meld, kdiff3 or kompare).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>（此压缩包没有注释）</source>
        <translation>(This archive has no comment.)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

说明：7zz 命令行不支持写入注释，这里只能查看。</source>
        <translation>

Note: the 7zz command line cannot write comments; they can only be viewed here.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>注释 - %@</source>
        <translation>Comment - %@</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>注释</source>
        <translation>Comment</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先打开或选中一个压缩包。</source>
        <translation>Open or select an archive first.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>无法读取压缩包的注释：%@</source>
        <translation>Cannot read the archive’s comment: %@</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message numerus="yes">
        <location filename="../src/core/Values.cpp" line="+26"/>
        <source>%1 字节</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ViewText</name>
    <message>
        <location filename="../src/core/ViewDocument.cpp" line="+233"/>
        <source>Windows-1252（西欧）</source>
        <translation>Windows-1252 (Western European)</translation>
    </message>
</context>
<context>
    <name>ViewerWidget</name>
    <message>
        <location filename="../src/ui/ViewerWidget.cpp" line="+519"/>
        <source>区分大小写</source>
        <translation>Match case</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>查找：</source>
        <translation>Find:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>上层文件夹</source>
        <translation>Enclosing folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%@」是文件夹。</source>
        <translation>“%@” is a folder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%@」的名称不能交给文件系统或 7zz，无法查看。</source>
        <translation>The name of “%@” cannot be passed to the file system or to 7zz, so it cannot be viewed.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>「%@」的名称不能准确地交给 7zz（压缩包中有同名项目，或名称含有换行），无法查看。</source>
        <translation>The name of “%@” cannot be passed to 7zz exactly (the archive holds items of the same name, or the name contains a line break), so it cannot be viewed.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」已加密。按 F3 打开查看器并输入密码。</source>
        <translation>“%@” is encrypted. Press F3 to open the viewer and enter the password.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有输入密码，无法查看已加密的项目。</source>
        <translation>No password was entered, so the encrypted item cannot be viewed.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>无法读取「%@」：%@</source>
        <translation>Cannot read “%@”: %@</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+292"/>
        <source>正在读取…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <location line="-253"/>
        <location line="+81"/>
        <source>正在读取图片…</source>
        <translation>Reading the image…</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>只显示了前 %@ MB：这个项目更大，其余部分没有读取。</source>
        <translation>Only the first %@ MB are shown: this item is larger, and the rest was not read.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>按 F3 打开查看器并输入密码。</source>
        <translation>Press F3 to open the viewer and enter the password.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+22"/>
        <source>无法读取「%@」。</source>
        <translation>Cannot read “%@”.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>无法显示图片「%@」：%@</source>
        <translation>Cannot show the image “%@”: %@</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>正在查找…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>找不到「%@」</source>
        <translation>“%@” not found</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>十六进制</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>自动换行</source>
        <translation>Word wrap</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <location filename="../src/ui/ViewerWindow.cpp" line="+21"/>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编码(&amp;E)</source>
        <translation>&amp;Encoding</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动换行(&amp;W)</source>
        <translation>&amp;Word Wrap</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>十六进制(&amp;H)</source>
        <translation>&amp;Hexadecimal</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>查找(&amp;F)…</source>
        <translation>&amp;Find…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找下一个(&amp;N)</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找上一个(&amp;P)</source>
        <translation>Find &amp;Previous</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+1"/>
        <source>查看器</source>
        <translation>Viewer</translation>
    </message>
</context>
<context>
    <name>WorkArea</name>
    <message>
        <location filename="../src/core/WorkArea.cpp" line="+127"/>
        <source>无法创建文件夹「%@」：%@</source>
        <translation>Cannot create the folder “%@”: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已有同名的链接、文件或其他用户的文件夹。</source>
        <translation>A link, a file or another user&apos;s folder of that name is in the way.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>不是文件夹。</source>
        <translation>Not a folder.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>无法创建。</source>
        <translation>Cannot be created.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>无法创建文件「%@」：%@</source>
        <translation>Cannot create the file “%@”: %@</translation>
    </message>
</context>
<context>
    <name>WorkExtraction</name>
    <message>
        <location filename="../src/operations/WorkExtraction.cpp" line="+98"/>
        <source>这些项目已解压，但未能以显示的名称放入临时文件夹：
%@</source>
        <translation>These items were extracted but could not be given the names shown in the temporary folder:
%@</translation>
    </message>
</context>
<context>
    <name>XdgAssociations</name>
    <message>
        <location filename="../src/platform/XdgAssociations.cpp" line="+167"/>
        <source>找不到 xdg-mime（xdg-utils）</source>
        <translation>xdg-mime (xdg-utils) is not installed</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>无法运行 xdg-mime：%1</source>
        <translation>Cannot run xdg-mime: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>xdg-mime 没有响应</source>
        <translation>xdg-mime did not answer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>xdg-mime 出错（%1）：%2</source>
        <translation>xdg-mime failed (%1): %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Ondrale 的桌面项没有安装：请在「Ondrale」页中点「刷新服务菜单」</source>
        <translation>Ondrale’s application entry is not installed: press “Refresh Services” on the Ondrale tab</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>桌面没有采用这个选择</source>
        <translation>The desktop did not take this choice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>桌面仍用 %1 打开这种文件</source>
        <translation>The desktop still opens this type with %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>没有其他应用能打开这种文件</source>
        <translation>No other application opens this type</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>没有安装 %1</source>
        <translation>%1 is not installed</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法读取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
</context>
</TS>
