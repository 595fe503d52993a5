<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>AddChoices</name>
    <message>
        <location filename="../src/options/AddChoices.cpp" line="+58"/>
        <source>仅存储</source>
        <translation>Nur speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极速压缩</source>
        <translation>Schnellste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>快速压缩</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>标准压缩</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>最大压缩</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极限压缩</source>
        <translation>Ultra</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>添加并替换文件</source>
        <translation>Dateien hinzufügen und ersetzen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>更新并添加文件</source>
        <translation>Dateien aktualisieren und hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>只刷新已存在的文件</source>
        <translation>Vorhandene Dateien aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步压缩包内容</source>
        <translation>Archivinhalt synchronisieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>相对路径</source>
        <translation>Relative Pfade</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>完整路径</source>
        <translation>Vollständige Pfade</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>绝对路径</source>
        <translation>Absolute Pfade</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>约 </source>
        <translation>ca. </translation>
    </message>
</context>
<context>
    <name>AddDialog</name>
    <message>
        <location filename="../src/ui/AddDialog.cpp" line="+72"/>
        <location line="+8"/>
        <source>添加到压缩包</source>
        <translation>Zu Archiv hinzufügen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包：</source>
        <translation>Archiv:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>gzip/bzip2/xz 只能压缩单个文件，请先打包成 tar。</source>
        <translation>gzip, bzip2 und xz komprimieren nur eine einzelne Datei; packen Sie die Elemente zuerst in ein tar-Archiv.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>压缩格式：</source>
        <translation>Archivformat:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩等级：</source>
        <translation>Kompressionsstufe:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>压缩方法：</source>
        <translation>Kompressionsverfahren:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>字典大小：</source>
        <translation>Wörterbuchgröße:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>单词大小：</source>
        <translation>Wortgröße:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>固实数据大小：</source>
        <translation>Solid-Blockgröße:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU 线程数：</source>
        <translation>CPU-Threads:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>压缩所需内存：</source>
        <translation>Speicherbedarf beim Komprimieren:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压所需内存：</source>
        <translation>Speicherbedarf beim Entpacken:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>不分卷</source>
        <translation>Nicht aufteilen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>预设</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>分卷大小：</source>
        <translation>In Teilarchive aufteilen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>如 -mf=off</source>
        <translation>z. B. -mf=off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>参数：</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>更新方式：</source>
        <translation>Aktualisierungsmodus:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>路径模式：</source>
        <translation>Pfadmodus:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>创建自释放程序（macOS 不支持）</source>
        <translation>Selbstentpackendes Archiv erstellen (hier nicht unterstützt)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩后删除源文件（移到废纸篓）</source>
        <translation>Dateien danach in den Papierkorb verschieben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>跟随符号链接（存入链接指向的文件）</source>
        <translation>Symbolischen Links folgen (die Zieldateien speichern)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>加密</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>输入密码：</source>
        <translation>Passwort eingeben:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重新输入：</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示密码</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>加密方法：</source>
        <translation>Verschlüsselungsverfahren:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>加密文件名</source>
        <translation>Dateinamen verschlüsseln</translation>
    </message>
    <message numerus="yes">
        <location line="+27"/>
        <source>将添加 %Ln 个项目</source>
        <translation>
            <numerusform>%Ln Element wird hinzugefügt</numerusform>
            <numerusform>%Ln Elemente werden hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>取消</source>
        <translation>Abbrechen</translation>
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
        <translation>Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>两次输入的密码不同。</source>
        <translation>Die beiden eingegebenen Passwörter sind verschieden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>参数无效</source>
        <translation>Ungültiger Parameter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”不是开关。参数须以“-”开头，用空格分隔。</source>
        <translation>„%@“ ist kein Schalter. Parameter müssen mit „-“ beginnen und durch Leerzeichen getrennt sein.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>密码无效</source>
        <translation>Ungültiges Passwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>zip 加密只能使用 ASCII 字符（英文字母、数字和符号）的密码。请换一个密码，或改用 7z 格式。</source>
        <translation>Die Zip-Verschlüsselung akzeptiert nur Passwörter aus ASCII-Zeichen (lateinische Buchstaben ohne Umlaute, Ziffern und Symbole). Wählen Sie ein anderes Passwort oder verwenden Sie das 7z-Format.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>压缩包已存在</source>
        <translation>Archiv existiert bereits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”已存在。压缩的 tar 包只能新建，不能再往里添加文件。请换一个名称。</source>
        <translation>„%@“ existiert bereits. Ein komprimiertes tar-Archiv kann nur neu erstellt werden; es können keine Dateien hinzugefügt werden. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>不能添加到自身</source>
        <translation>Archiv kann nicht zu sich selbst hinzugefügt werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包“%@”是要添加的项目之一，或在其中。请换一个名称或位置。</source>
        <translation>Das Archiv „%@“ gehört zu den hinzuzufügenden Objekten oder liegt in einem davon. Wählen Sie einen anderen Namen oder Ort.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>不能压缩符号链接</source>
        <translation>Symbolischer Link kann nicht komprimiert werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”是符号链接。gzip、bzip2 和 xz 只能压缩文件的内容，不能保存链接本身。请改用 tar 或 7z 等格式，或勾选“跟随符号链接”以压缩它指向的文件。</source>
        <translation>„%@“ ist ein symbolischer Link. gzip, bzip2 und xz komprimieren nur den Inhalt einer Datei und können den Link selbst nicht speichern. Verwenden Sie stattdessen ein Format wie tar oder 7z, oder aktivieren Sie „Symbolischen Links folgen“, um die Zieldatei zu komprimieren.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../src/operations/ItemsFlow.cpp" line="+321"/>
        <source>正在压缩 %@</source>
        <translation>%@ wird komprimiert</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>正在测试 %@</source>
        <translation>%@ wird getestet</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>压缩包检查失败</source>
        <translation>Archivprüfung fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新压缩包没有通过测试，源文件没有删除。</source>
        <translation>Das neue Archiv hat den Test nicht bestanden; die Quelldateien wurden nicht gelöscht.</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+10"/>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>当前在压缩包内。请把文件拖进来，或在另一栏选中文件后按 F5。</source>
        <translation>Sie befinden sich in einem Archiv. Ziehen Sie Dateien hierher oder wählen Sie Dateien im anderen Bereich aus und drücken Sie F5.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>请先选择要压缩的文件或文件夹。</source>
        <translation>Wählen Sie zuerst die zu komprimierenden Dateien oder Ordner aus.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+15"/>
        <source>添加失败</source>
        <translation>Hinzufügen fehlgeschlagen</translation>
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
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>非固实</source>
        <translation>Nicht solid</translation>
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
        <translation>Nach oben (⌫)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>文件夹历史</source>
        <translation>Ordnerverlauf</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>地址</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>筛选</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>只显示名称含有此文字的项目；可用 * 和 ?。Esc 清除。</source>
        <translation>Nur Objekte zeigen, deren Name diesen Text enthält; * und ? möglich. Esc leert.</translation>
    </message>
</context>
<context>
    <name>AppMenus</name>
    <message>
        <location filename="../src/ui/AppMenus.cpp" line="+92"/>
        <source>文件(&amp;F)</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示(&amp;V)</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前往(&amp;G)</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>窗口(&amp;W)</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>性能基准测试(&amp;B)</source>
        <translation>&amp;Benchmark</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>新建文件夹(&amp;N)</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件(&amp;W)</source>
        <translation>Neue &amp;Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>打开(&amp;O)</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打开压缩包(&amp;R)…</source>
        <translation>A&amp;rchiv öffnen…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>在压缩包内浏览(&amp;B)</source>
        <translation>Archivin&amp;halt anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用默认应用打开(&amp;D)</source>
        <translation>Mit Standardan&amp;wendung öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查看(&amp;F)</source>
        <translation>Im Betrachter &amp;öffnen</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>快速查看(&amp;Y)</source>
        <translation>Sc&amp;hnellvorschau</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>添加到压缩包(&amp;A)…</source>
        <translation>Zu &amp;Archiv hinzufügen…</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>标签页(&amp;T)</source>
        <translation>&amp;Tabs</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>解压(&amp;X)…</source>
        <translation>&amp;Entpacken…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>测试压缩包(&amp;T)</source>
        <translation>Archiv &amp;testen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示简介(&amp;I)</source>
        <translation>E&amp;igenschaften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重命名(&amp;E)</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>批量重命名(&amp;U)…</source>
        <translation>Mehrfa&amp;ch umbenennen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>撤销上次重命名(&amp;Z)</source>
        <translation>Letzte Umbenennung rückg&amp;ängig machen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到(&amp;C)…</source>
        <translation>&amp;Kopieren nach…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>移动到(&amp;V)…</source>
        <translation>&amp;Verschieben nach…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>移到废纸篓(&amp;H)</source>
        <translation>In den &amp;Papierkorb verschieben</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>永久删除(&amp;L)…</source>
        <translation>Endg&amp;ültig löschen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>校验和(&amp;K)</source>
        <translation>Prüf&amp;summen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>全部算法(&amp;A)</source>
        <translation>&amp;Alle Algorithmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>分割文件(&amp;S)…</source>
        <translation>Datei auftei&amp;len…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>合并文件(&amp;G)…</source>
        <translation>Dateien &amp;zusammenfügen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>比较文件(&amp;P)</source>
        <translation>Dateien ver&amp;gleichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包注释(&amp;M)…</source>
        <translation>Archivkom&amp;mentar…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>退出 Ondrale(&amp;Q)</source>
        <translation>Ondrale &amp;beenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>剪切(&amp;T)</source>
        <translation>Ausschnei&amp;den</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>拷贝(&amp;C)</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>全选(&amp;A)</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消全选(&amp;N)</source>
        <translation>&amp;Nichts auswählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>反向选择(&amp;I)</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按名称选择(&amp;S)…</source>
        <translation>Nach Namen aus&amp;wählen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按名称取消选择(&amp;D)…</source>
        <translation>Nach Namen a&amp;bwählen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>筛选(&amp;F)</source>
        <translation>&amp;Filtern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>设置(&amp;E)…</source>
        <translation>Ein&amp;stellungen…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>为图标(&amp;I)</source>
        <translation>Als &amp;Symbole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为小图标(&amp;M)</source>
        <translation>Als &amp;kleine Symbole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为列表(&amp;L)</source>
        <translation>Als &amp;Liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为详细信息(&amp;D)</source>
        <translation>Als &amp;Details</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>排序方式(&amp;O)</source>
        <translation>S&amp;ortieren nach</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称(&amp;N)</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>种类(&amp;K)</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>修改日期(&amp;M)</source>
        <translation>Änderungs&amp;datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>大小(&amp;S)</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>交换两栏(&amp;W)</source>
        <translation>Bereiche &amp;tauschen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>隐藏双栏(&amp;U)</source>
        <translation>&amp;Zweiten Bereich ausblenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示双栏(&amp;U)</source>
        <translation>&amp;Zweiten Bereich anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>隐藏功能键栏(&amp;K)</source>
        <translation>&amp;Funktionstastenleiste ausblenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示功能键栏(&amp;K)</source>
        <translation>&amp;Funktionstastenleiste anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>隐藏隐藏文件(&amp;H)</source>
        <translation>&amp;Versteckte Dateien ausblenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示隐藏文件(&amp;H)</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>刷新(&amp;R)</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>新建标签页(&amp;N)</source>
        <translation>&amp;Neuer Tab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭标签页(&amp;C)</source>
        <translation>Tab &amp;schließen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>下一个标签页(&amp;X)</source>
        <translation>Nächs&amp;ter Tab</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>上一个标签页(&amp;P)</source>
        <translation>&amp;Vorheriger Tab</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只有一个标签页时隐藏标签栏(&amp;H)</source>
        <translation>Tab-Leiste bei einem einzigen Tab &amp;ausblenden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>后退(&amp;B)</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>前进(&amp;F)</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>上层文件夹(&amp;E)</source>
        <translation>Ü&amp;bergeordneter Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>输入地址(&amp;I)</source>
        <translation>&amp;Adresse eingeben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>个人(&amp;H)</source>
        <translation>&amp;Persönlicher Ordner</translation>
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
        <translation>&amp;Wurzelordner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>最近使用的文件夹(&amp;C)</source>
        <translation>Zuletzt besuchte &amp;Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>前往文件夹(&amp;G)…</source>
        <translation>&amp;Gehe zu Ordner…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>前往文件夹</source>
        <translation>Gehe zu Ordner</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入路径：</source>
        <translation>Pfad eingeben:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>搜索(&amp;S)…</source>
        <translation>&amp;Suchen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>比较文件夹(&amp;O)…</source>
        <translation>Ordner v&amp;ergleichen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>添加到收藏夹(&amp;A)</source>
        <translation>Zu &amp;Favoriten hinzufügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>收藏位置 &amp;%@</source>
        <translation>Favorit &amp;%@</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>键盘快捷键(&amp;K)</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>键盘快捷键</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>关于 Ondrale(&amp;A)</source>
        <translation>Ü&amp;ber Ondrale</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SHORTCUT_HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>文件列表中</source>
        <translation>In der Dateiliste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜单</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按 Esc 关闭此窗口。</source>
        <translation>Drücken Sie Esc, um dieses Fenster zu schließen.</translation>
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
        <translation>Archiv- und Dateiverwaltung für Linux</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>压缩引擎：</source>
        <translation>Kompressionsprogramm:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7-Zip 的许可证随 7zip 软件包安装在 /usr/share/doc/7zip/；源代码见 https://www.7-zip.org/。</source>
        <translation>Die Lizenz von 7-Zip wird mit dem Paket 7zip in /usr/share/doc/7zip/ installiert; der Quellcode ist unter https://www.7-zip.org/ erhältlich.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>关于 Ondrale</source>
        <translation>Über Ondrale</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <location filename="../src/operations/AppModel.cpp" line="+846"/>
        <source>选择</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消选择</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>通配符（如 *.txt）：</source>
        <translation>Platzhalter (z. B. *.txt):</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>文件夹历史</source>
        <translation>Ordnerverlauf</translation>
    </message>
    <message>
        <location line="-166"/>
        <location line="+166"/>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="-776"/>
        <source>正在更新 %@</source>
        <translation>%@ wird aktualisiert</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>请稍候</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>Es läuft bereits eine Aufgabe.</translation>
    </message>
    <message>
        <location line="+586"/>
        <source>没有应用程序能打开「%@」。</source>
        <translation>Keine Anwendung kann „%@“ öffnen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>也没有安装声明能打开这种文件的应用程序。</source>
        <translation>Es ist auch keine Anwendung installiert, die angibt, diesen Dateityp zu öffnen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>无法打开</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <source>未能启动「%@」。</source>
        <translation type="vanished">„%@“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="-613"/>
        <location line="+836"/>
        <source>不能修改</source>
        <translation>Änderung nicht möglich</translation>
    </message>
    <message>
        <source>「%@」是压缩的 tar 包，只能整体读取，不能在其中添加、删除或重命名项目。请解压后修改，再重新压缩。</source>
        <translation type="vanished">„%@“ ist ein komprimiertes tar-Archiv, das nur als Ganzes gelesen wird: Darin können keine Elemente hinzugefügt, gelöscht oder umbenannt werden. Entpacken Sie es, nehmen Sie die Änderungen vor und komprimieren Sie es erneut.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>解压</source>
        <translation>Entpacken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包文件。</source>
        <translation>Wählen Sie zuerst Archivdateien aus.</translation>
    </message>
    <message>
        <source>不能修改压缩包内的压缩包。</source>
        <translation type="vanished">Ein Archiv innerhalb eines anderen Archivs kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>「%@」只能浏览、解压和测试，改动无法写回它所在的压缩包。</source>
        <translation type="vanished">„%@“ kann nur durchsucht, entpackt und getestet werden: Änderungen können nicht in das Archiv zurückgeschrieben werden, das es enthält.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>未能移到废纸篓</source>
        <translation>Verschieben in den Papierkorb fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些项目没有移动，仍在原处：</source>
        <translation>Diese Elemente wurden nicht verschoben und befinden sich noch an ihrem bisherigen Ort:</translation>
    </message>
</context>
<context>
    <name>ArchiveRewrite</name>
    <message>
        <location line="-941"/>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="+829"/>
        <source>「%@」的路径不能用来放回压缩包。</source>
        <translation>Der Pfad „%@“ kann nicht verwendet werden, um das Element ins Archiv zurückzulegen.</translation>
    </message>
    <message>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="-555"/>
        <source>7zz 只能读取「%@」这种格式，不能写入，所以改动无法保存到其中。</source>
        <translation>7zz kann das Format von „%@“ nur lesen, nicht schreiben; Änderungen können darin nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>「%@」不是完好的 ar 归档。</source>
        <translation>„%@“ ist kein intaktes ar-Archiv.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>「%@」中没有「%@」。</source>
        <translation>„%@“ enthält „%@“ nicht.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%@ 以退出码 %@ 结束。</source>
        <translation>%@ wurde mit dem Exit-Code %@ beendet.</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>「%@」是 %@ 压缩的 tar 包。7zz 不能写入这种压缩，也没有找到能写入它的程序，所以无法改动它。</source>
        <translation>„%@“ ist ein mit %@ komprimiertes Tar-Archiv. 7zz kann diese Kompression nicht schreiben, und es wurde kein Programm gefunden, das es kann; es lässt sich daher nicht ändern.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>压缩包「%@」没有改变。</source>
        <translation>Das Archiv „%@“ wurde nicht geändert.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>磁盘空间不足：改写「%@」约需 %@，「%@」所在的磁盘只有 %@ 可用。</source>
        <translation>Nicht genug Speicherplatz: Das Neuschreiben von „%@“ braucht etwa %@, auf dem Datenträger von „%@“ sind nur %@ frei.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>新的「%@」没有通过测试。</source>
        <translation>Das neue „%@“ hat den Test nicht bestanden.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>7zz 没有把「%@」解压成一个 tar 文件。</source>
        <translation>7zz hat „%@“ nicht zu einer einzelnen Tar-Datei entpackt.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>改写期间「%@」被其他程序改动了。为了不覆盖那些改动，改写已放弃。</source>
        <translation>„%@“ wurde während des Neuschreibens von einem anderen Programm geändert. Das Neuschreiben wurde abgebrochen, um diese Änderungen nicht zu überschreiben.</translation>
    </message>
</context>
<context>
    <name>AssocView</name>
    <message>
        <location filename="../src/ui/AssocView.cpp" line="+108"/>
        <source>用 Ondrale 打开以下类型的文件（双击打开）：</source>
        <translation>Diese Dateitypen mit Ondrale öffnen (per Doppelklick):</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>全部选中</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部取消</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>取消关联会把该类型交还给系统「归档实用工具」。macOS 可能会弹窗请你确认。</source>
        <translation>Wird eine Zuordnung entfernt, erhält die Anwendung, die den Typ zuvor hatte, ihn zurück, oder das Archivprogramm der Arbeitsumgebung.</translation>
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
        <translation>Benchmark abgeschlossen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>基准测试完成：总评分 %1 MIPS。</source>
        <translation>Benchmark abgeschlossen: Gesamtwertung %1 MIPS.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>基准测试完成：总评分 %1 MIPS（压缩 %2 MIPS，解压 %3 MIPS）。</source>
        <translation>Benchmark abgeschlossen: Gesamtwertung %1 MIPS (Packen %2 MIPS, Entpacken %3 MIPS).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>停止</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>重新开始</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>字典大小：</source>
        <translation>Wörterbuchgröße:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU 线程数：</source>
        <translation>CPU-Threads:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rating（MIPS）越高越好。</source>
        <translation>Bewertung (MIPS): höher ist besser.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>基准测试已停止。</source>
        <translation>Benchmark angehalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>基准测试没有完成。</source>
        <translation>Der Benchmark wurde nicht abgeschlossen.</translation>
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
        <translation>Links löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除右侧</source>
        <translation>Rechts löschen</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>不同（文件与文件夹）</source>
        <translation>Verschieden (Datei und Ordner)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧大小</source>
        <translation>Größe links</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧修改时间</source>
        <translation>Geändert links</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>比较</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+83"/>
        <source>操作</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>右侧大小</source>
        <translation>Größe rechts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右侧修改时间</source>
        <translation>Geändert rechts</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>不同步</source>
        <translation>Nicht abgeglichen</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>连同其中的 %Ln 个项目</source>
        <translation>
            <numerusform>mit %Ln Element darin</numerusform>
            <numerusform>mit %Ln Elementen darin</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>项目</source>
        <translation>Element</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>复制的数据</source>
        <translation>Kopierte Daten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>说明</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>复制到%@（%@）：%@，共 %@</source>
        <translation>Kopieren nach %@ (%@): %@, insgesamt %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>左侧</source>
        <translation>links</translation>
    </message>
    <message numerus="yes">
        <location line="-2"/>
        <location line="+6"/>
        <source>%Ln 个项目</source>
        <translation>
            <numerusform>%Ln Element</numerusform>
            <numerusform>%Ln Elemente</numerusform>
        </translation>
    </message>
    <message>
        <location line="-3"/>
        <source>右侧</source>
        <translation>rechts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>（从压缩包中删除）</source>
        <translation> (aus dem Archiv gelöscht)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>（移到废纸篓）</source>
        <translation> (in den Papierkorb verschoben)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除左侧：%@</source>
        <translation>Links löschen: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除右侧：%@</source>
        <translation>Rechts löschen: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>被替换的文件先移到废纸篓（压缩包中的由 7-Zip 替换）；删除在所有复制完成之后进行。</source>
        <translation>Ersetzte Dateien kommen zuerst in den Papierkorb (in einem Archiv ersetzt 7-Zip sie); gelöscht wird erst, wenn alle Kopien fertig sind.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln 个项目不能同步（已标出原因），不会处理。</source>
        <translation>
            <numerusform>%Ln Element kann nicht abgeglichen werden (der Grund ist angegeben) und bleibt unverändert.</numerusform>
            <numerusform>%Ln Elemente können nicht abgeglichen werden (die Gründe sind angegeben) und bleiben unverändert.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>没有要同步的项目。</source>
        <translation>Es gibt nichts abzugleichen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>比较文件夹</source>
        <translation>Ordner vergleichen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>左侧：%@</source>
        <translation>Links: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>右侧：%@</source>
        <translation>Rechts: %@</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>按名称</source>
        <translation>Nach Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按大小和修改时间</source>
        <translation>Nach Größe und Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按内容</source>
        <translation>Nach Inhalt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>包括子文件夹</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>重新比较</source>
        <translation>Erneut vergleichen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>停止</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>比较方式：</source>
        <translation>Vergleichen:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>显示：</source>
        <translation>Anzeigen:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>全部设为</source>
        <translation>Alle setzen auf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>为当前显示的所有项目选择同一种操作。</source>
        <translation>Eine Aktion für alle angezeigten Elemente wählen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>同步…</source>
        <translation>Abgleichen…</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+14"/>
        <source>正在比较…</source>
        <translation>Wird verglichen…</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%@ (%@)</source>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>比较已停止。</source>
        <translation>Der Vergleich wurde angehalten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>重新比较的结果：</source>
        <translation>Erneut verglichen:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>同步预览</source>
        <translation>Vorschau des Abgleichs</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>开始同步</source>
        <translation>Abgleichen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>正在同步…</source>
        <translation>Wird abgeglichen…</translation>
    </message>
</context>
<context>
    <name>CompareFlow</name>
    <message>
        <location filename="../src/operations/CompareFlow.cpp" line="+68"/>
        <source>%@：目标文件夹已不存在。</source>
        <translation>%@: Der Zielordner ist nicht mehr da.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%@：比较之后目标位置出现了同名项目，没有替换。</source>
        <translation>%@: Nach dem Vergleich ist dort ein Element gleichen Namens entstanden; es wurde nicht ersetzt.</translation>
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
        <translation>Das vorhandene Element konnte nicht in den Papierkorb verschoben werden und wurde daher nicht ersetzt. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%@：%@（新内容在「%@」）</source>
        <translation>%@: %@ (der neue Inhalt liegt in „%@“)</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+22"/>
        <source>比较文件夹</source>
        <translation>Ordner vergleichen</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>请先显示双栏：比较的是左右两栏显示的位置。</source>
        <translation>Zeigen Sie zuerst beide Bereiche an: Verglichen werden die Orte im linken und rechten Bereich.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>「%@」和「%@」是同一个位置，或一个在另一个之内，不能比较。</source>
        <translation>„%@“ und „%@“ sind derselbe Ort, oder einer liegt im anderen: Sie können nicht verglichen werden.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>同步</source>
        <translation>Abgleichen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>没有要同步的项目。</source>
        <translation>Es gibt nichts abzugleichen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请稍候</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>Eine andere Aufgabe läuft gerade.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>同步未全部完成</source>
        <translation>Abgleich unvollständig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步已取消，之后的步骤都没有进行。</source>
        <translation>Der Abgleich wurde abgebrochen; keiner der folgenden Schritte wurde ausgeführt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步未全部完成：出错的步骤之后（包括删除）都没有进行。</source>
        <translation>Der Abgleich ist unvollständig: Nach dem fehlgeschlagenen Schritt wurde nichts mehr ausgeführt (auch kein Löschen).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步已完成。</source>
        <translation>Der Abgleich ist abgeschlossen.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>正在清理</source>
        <translation>Wird aufgeräumt</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>正在解压</source>
        <translation>Wird entpackt</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>正在复制</source>
        <translation>Wird kopiert</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>正在准备添加</source>
        <translation>Hinzufügen wird vorbereitet</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>正在添加到压缩包</source>
        <translation>Wird zum Archiv hinzugefügt</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在从压缩包删除</source>
        <translation>Wird aus dem Archiv gelöscht</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>正在移到废纸篓</source>
        <translation>Wird in den Papierkorb verschoben</translation>
    </message>
</context>
<context>
    <name>Comparer</name>
    <message>
        <location filename="../src/operations/Comparison.cpp" line="+265"/>
        <source>名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>Der Name ist kein gültiger UTF-8-Text: Kein Pfad kann ihn benennen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>它不是普通文件、文件夹或符号链接。</source>
        <translation>Es ist weder eine normale Datei noch ein Ordner oder symbolischer Link.</translation>
    </message>
    <message>
        <location line="+208"/>
        <location line="+156"/>
        <source>7-Zip 列出这个成员的名称与存储的不同（名称含有换行符，或以旧编码存储且首尾有空白），无法单独指明它。</source>
        <translation>7-Zip listet den Namen dieses Eintrags anders, als er gespeichert ist (er enthält einen Zeilenumbruch oder ist in einer alten Codepage mit Leerzeichen am Anfang oder Ende gespeichert): Er kann nicht einzeln angegeben werden.</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>无法读取「%@」：%@</source>
        <translation>„%@“ kann nicht gelesen werden: %@</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>「%@」需要密码，请先在栏中打开它。</source>
        <translation>„%@“ braucht ein Passwort: Öffnen Sie es zuerst in einem Bereich.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无法列出「%@」的内容：%@</source>
        <translation>Der Inhalt von „%@“ kann nicht aufgelistet werden: %@</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包中没有文件夹「%@」。</source>
        <translation>Das Archiv enthält keinen Ordner „%@“.</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>仅在左侧</source>
        <translation>Nur links</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>仅在右侧</source>
        <translation>Nur rechts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧较新</source>
        <translation>Links neuer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右侧较新</source>
        <translation>Rechts neuer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>不同</source>
        <translation>Verschieden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>相同</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>只按名称比较：两侧都有的项目视为相同。</source>
        <translation>Nur nach Name verglichen: Elemente auf beiden Seiten gelten als gleich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按大小和修改时间比较。</source>
        <translation>Nach Größe und Änderungszeit verglichen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>按内容比较：大小和 CRC32 校验和相同的文件视为相同，内容不同时再看修改时间。</source>
        <translation>Nach Inhalt verglichen: Dateien mit gleicher Größe und CRC32-Prüfsumme gelten als gleich; bei verschiedenem Inhalt entscheidet die Änderungszeit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>时间精确到秒。</source>
        <translation> Zeiten werden sekundengenau verglichen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包的列表只给出分钟，时间相差不到一分钟视为相同。</source>
        <translation> Die Liste des Archivs nennt nur Minuten: Zeiten, die weniger als eine Minute auseinanderliegen, gelten als gleich.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>时间相差不超过 %n 秒视为相同：压缩包记录的时间只精确到 %n 秒。</source>
        <translation>
            <numerusform> Zeiten, die höchstens %n Sekunde auseinanderliegen, gelten als gleich: Das Archiv speichert Zeiten nur auf %n Sekunde genau.</numerusform>
            <numerusform> Zeiten, die höchstens %n Sekunden auseinanderliegen, gelten als gleich: Das Archiv speichert Zeiten nur auf %n Sekunden genau.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n 个项目无法读取，未能比较。</source>
        <translation>
            <numerusform>%n Element konnte nicht gelesen und nicht verglichen werden.</numerusform>
            <numerusform>%n Elemente konnten nicht gelesen und nicht verglichen werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopPlatform</name>
    <message>
        <location filename="../src/platform/DesktopPlatform.cpp" line="+108"/>
        <source>没有安装应用「%@」。</source>
        <translation>Die Anwendung „%@“ ist nicht installiert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法从「%@」的描述中得到可运行的命令。</source>
        <translation>Aus der Beschreibung von „%@“ ergibt sich kein ausführbarer Befehl.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法启动「%@」。</source>
        <translation>„%@“ kann nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>EditFlow</name>
    <message>
        <location filename="../src/operations/EditFlow.cpp" line="+33"/>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择要编辑的文件。</source>
        <translation>Wählen Sie zuerst die zu bearbeitenden Dateien aus.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+7"/>
        <source>无法编辑</source>
        <translation>Bearbeiten nicht möglich</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>没有应用能打开「%@」这类文件（%@）。</source>
        <translation>Keine Anwendung kann Dateien wie „%@“ (%@) öffnen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%@」没有打开。</source>
        <translation>„%@“ wurde nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <location filename="../src/core/EngineProcess.cpp" line="+196"/>
        <source>无法启动 7zz。</source>
        <translation>7zz kann nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>找不到 7zz：%@</source>
        <translation>7zz nicht gefunden: %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+26"/>
        <source>无法运行 7zz：%@</source>
        <translation>7zz kann nicht ausgeführt werden: %@</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>「%@」不是普通文件（可能是命名管道或设备），7-Zip 不能读取它。</source>
        <translation>„%@“ ist keine reguläre Datei (vielleicht eine benannte Pipe oder ein Gerät); 7-Zip kann sie nicht lesen.</translation>
    </message>
    <message>
        <source>此系统上不能以数据流方式读取压缩包。</source>
        <translation type="vanished">Archive können auf diesem System nicht als Datenstrom gelesen werden.</translation>
    </message>
</context>
<context>
    <name>EngineErrors</name>
    <message>
        <location filename="../src/core/EngineErrors.cpp" line="+527"/>
        <source>「%1」的数据已损坏（校验和不符）。</source>
        <translation>Die Daten von „%1“ sind beschädigt (die Prüfsumme stimmt nicht).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据已损坏。</source>
        <translation>Die Daten von „%1“ sind beschädigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」无法解开：密码不对，或数据已损坏。</source>
        <translation>„%1“ kann nicht entschlüsselt werden: Das Passwort ist falsch oder die Daten sind beschädigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的密码不对。</source>
        <translation>Das Passwort für „%1“ ist falsch.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开「%1」：密码不对，或压缩包已损坏。</source>
        <translation>„%1“ kann nicht geöffnet werden: Das Passwort ist falsch oder das Archiv ist beschädigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」使用了 7zz 不支持的压缩方法。</source>
        <translation>„%1“ verwendet eine Kompressionsmethode, die 7zz nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」使用了 7zz 不支持的功能。</source>
        <translation>„%1“ verwendet eine Funktion, die 7zz nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的文件头已损坏。</source>
        <translation>Die Header von „%1“ sind beschädigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」不是压缩包，或者是 7zz 不认识的格式。</source>
        <translation>„%1“ ist kein Archiv oder hat ein Format, das 7zz nicht kennt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」不是有效的 %2 压缩包。</source>
        <translation>„%1“ ist kein gültiges %2-Archiv.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」已损坏，无法作为 %2 压缩包打开。</source>
        <translation>„%1“ ist beschädigt und kann nicht als %2-Archiv geöffnet werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%1」所在的分卷不全：缺少后面的分卷，或某一卷不完整。</source>
        <translation>Die Teile von „%1“ sind unvollständig: Ein späterer Teil fehlt oder einer ist abgeschnitten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%1」不完整：数据提前结束。</source>
        <translation>„%1“ ist unvollständig: Die Daten enden zu früh.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>缺少分卷「%1」。</source>
        <translation>Der Teil „%1“ fehlt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开分卷「%1」。</source>
        <translation>Der Teil „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据不在这些分卷中：可能缺少分卷。</source>
        <translation>Die Daten von „%1“ sind nicht in diesen Teilen: Möglicherweise fehlt ein Teil.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」缺少开头的部分：它可能是分卷压缩包中后面的一卷。</source>
        <translation>Der Anfang von „%1“ fehlt: Es ist vielleicht ein späterer Teil eines mehrteiligen Archivs.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法确认「%1」从哪里开始：前面可能缺少数据。</source>
        <translation>Es ist nicht erkennbar, wo „%1“ beginnt: Davor fehlen möglicherweise Daten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据之后还有多余的内容。</source>
        <translation>Nach dem Ende von „%1“ folgen überzählige Daten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」中的压缩包前面还有其他数据。</source>
        <translation>Dem Archiv in „%1“ gehen andere Daten voraus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>链接「%1」指向「%2」，会写到解压位置之外，已跳过。</source>
        <translation>Der Link „%1“ zeigt auf „%2“ außerhalb des Zielordners und wurde übersprungen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>链接「%1」（指向「%2」）要经由另一个链接写入，可能写到解压位置之外，已跳过。</source>
        <translation>Der Link „%1“ (auf „%2“) würde über einen anderen Link geschrieben, womöglich außerhalb des Zielordners, und wurde übersprungen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%1」是指向符号链接的硬链接，已跳过。</source>
        <translation>„%1“ ist ein harter Link auf einen symbolischen Link und wurde übersprungen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法写入「%1」。</source>
        <translation>„%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建文件夹「%1」。</source>
        <translation>Der Ordner „%1“ kann nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建目标文件夹「%1」。</source>
        <translation>Der Zielordner „%1“ kann nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法替换已有的「%1」。</source>
        <translation>Das vorhandene „%1“ kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建链接「%1」。</source>
        <translation>Der Link „%1“ kann nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法设置「%1」的属性。</source>
        <translation>Die Attribute von „%1“ können nicht gesetzt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法读取「%1」。</source>
        <translation>„%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开「%1」。</source>
        <translation>„%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建文件「%1」。</source>
        <translation>Die Datei „%1“ kann nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法用新写好的压缩包替换「%1」。</source>
        <translation>„%1“ kann nicht durch das neu geschriebene Archiv ersetzt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」是只读文件。</source>
        <translation>„%1“ ist eine schreibgeschützte Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有与压缩包同名的文件夹。</source>
        <translation>Es gibt bereits einen Ordner mit dem Namen des Archivs.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>不能把压缩包加入它自己。</source>
        <translation>Ein Archiv kann nicht zu sich selbst hinzugefügt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>要加入的项目中有多个名为「%1」的项目。</source>
        <translation>Mehrere der hinzuzufügenden Elemente heißen „%1“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包中有多个名为「%1」的项目。</source>
        <translation>Das Archiv enthält mehrere Elemente namens „%1“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」超过了这种格式 4 GB 的上限。</source>
        <translation>„%1“ überschreitet die 4-GB-Grenze dieses Formats.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7zz 不能对「%1」这种压缩包执行这项操作。</source>
        <translation>7zz kann diesen Vorgang bei einem Archiv wie „%1“ nicht ausführen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7zz 不能修改分卷压缩包「%1」。</source>
        <translation>7zz kann das mehrteilige Archiv „%1“ nicht ändern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内存不足。</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解压「%1」需要的内存超过了允许的上限，已跳过。</source>
        <translation>Das Entpacken von „%1“ braucht mehr Arbeitsspeicher als erlaubt und wurde übersprungen.</translation>
    </message>
</context>
<context>
    <name>EngineOutcome</name>
    <message>
        <location filename="../src/core/EngineOutcome.cpp" line="+131"/>
        <source>压缩包的数据之后还有多余的内容，已忽略。</source>
        <translation>Nach dem Ende des Archivs folgen weitere Daten; sie wurden ignoriert.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>7zz 已被终止（信号 %1）</source>
        <translation>7zz wurde beendet (Signal %1)</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>压缩包不完整：数据提前结束</source>
        <translation>Das Archiv ist unvollständig: Die Daten enden zu früh</translation>
    </message>
    <message>
        <source>测试发现错误</source>
        <translation type="vanished">Beim Test wurden Fehler gefunden</translation>
    </message>
    <message>
        <source>测试发现错误：%@</source>
        <translation type="vanished">Beim Test wurden Fehler gefunden: %@</translation>
    </message>
    <message>
        <source>测试通过</source>
        <translation type="vanished">Test bestanden</translation>
    </message>
    <message>
        <source>测试通过：%1，%2</source>
        <translation type="vanished">Test bestanden: %1, %2</translation>
    </message>
    <message numerus="yes">
        <location line="+242"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln Archiv</numerusform>
            <numerusform>%Ln Archive</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln 个文件</source>
        <translation>
            <numerusform>%Ln Datei</numerusform>
            <numerusform>%Ln Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>测试通过：%Ln 个文件</source>
        <translation type="vanished">
            <numerusform>Test bestanden: %Ln Datei</numerusform>
            <numerusform>Test bestanden: %Ln Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-192"/>
        <source>另有 %n 处问题，详见详细信息。</source>
        <translation>
            <numerusform>%n weiteres Problem: siehe Details.</numerusform>
            <numerusform>%n weitere Probleme: siehe Details.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>无法启动 7zz。</source>
        <translation>7zz kann nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>7zz 报告了错误。</source>
        <translation>7zz hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>压缩包有错误。</source>
        <translation>Das Archiv enthält Fehler.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包有错误：%@</source>
        <translation>Das Archiv enthält Fehler: %@</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>压缩包没有错误。</source>
        <translation>Das Archiv enthält keine Fehler.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1都没有错误：%2。</source>
        <translation>%1 enthalten keine Fehler: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>压缩包没有错误：%Ln 个文件。</source>
        <translation>
            <numerusform>Das Archiv enthält keine Fehler: %Ln Datei.</numerusform>
            <numerusform>Das Archiv enthält keine Fehler: %Ln Dateien.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>警告：%@</source>
        <translation>Warnung: %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7zz 的报告：</source>
        <translation>Bericht von 7zz:</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>解压出错</source>
        <translation>Fehler beim Entpacken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩出错</source>
        <translation>Fehler beim Komprimieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名失败</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除失败</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>密码错误</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入正确的密码后重试。</source>
        <translation>Geben Sie das richtige Passwort ein und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <location filename="../src/panes/Entry.cpp" line="+97"/>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>否</source>
        <translation>Nein</translation>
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
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩后大小</source>
        <translation>Gepackte Größe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>修改时间</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>创建时间</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>属性</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>方法</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>加密</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>注释</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>所在文件夹</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>ExtractConflicts</name>
    <message>
        <location filename="../src/operations/ExtractConflicts.cpp" line="+293"/>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全是</source>
        <translation>Ja für alle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全否</source>
        <translation>Nein für alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名</source>
        <translation>Automatisch umbenennen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全部自动重命名</source>
        <translation>Alle automatisch umbenennen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>目标文件夹已包含同名文件：
%@</source>
        <translation>Der Zielordner enthält bereits eine Datei mit diesem Namen:
%@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是否用压缩包中的文件替换已有文件？</source>
        <translation>Die vorhandene Datei durch die Datei aus dem Archiv ersetzen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>确认文件替换</source>
        <translation>Ersetzen der Datei bestätigen</translation>
    </message>
</context>
<context>
    <name>ExtractDialog</name>
    <message>
        <location filename="../src/ui/ExtractDialog.cpp" line="+52"/>
        <location line="+8"/>
        <source>解压：%@</source>
        <translation>Entpacken: %@</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+162"/>
        <source>解压到：</source>
        <translation>Entpacken nach:</translation>
    </message>
    <message>
        <location line="-148"/>
        <source>「*」会替换成各压缩包的名称</source>
        <translation>„*“ wird durch den Namen des jeweiligen Archivs ersetzt</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在检查目标文件夹…</source>
        <translation>Zielordner wird geprüft…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>路径模式：</source>
        <translation>Pfadmodus:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消除重复的根文件夹</source>
        <translation>Doppelten Stammordner entfernen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>覆盖方式：</source>
        <translation>Überschreibmodus:</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>只解压选中的 %Ln 个项目</source>
        <translation>
            <numerusform>Nur das %Ln ausgewählte Element entpacken</numerusform>
            <numerusform>Nur die %Ln ausgewählten Elemente entpacken</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>显示密码</source>
        <translation>Passwort anzeigen</translation>
    </message>
</context>
<context>
    <name>ExtractFlow</name>
    <message>
        <location filename="../src/operations/ExtractFlow.cpp" line="+209"/>
        <source>密码错误</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入正确的密码后重试。</source>
        <translation>Geben Sie das richtige Passwort ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+88"/>
        <location line="+398"/>
        <source>解压失败</source>
        <translation>Entpacken fehlgeschlagen</translation>
    </message>
    <message>
        <location line="-385"/>
        <location line="+400"/>
        <source>正在解压 %@</source>
        <translation>%@ wird entpackt</translation>
    </message>
    <message>
        <location line="-317"/>
        <source>这些项目已解压，但未能放到「%@」中：
%@</source>
        <translation>Diese Elemente wurden entpackt, konnten aber nicht nach „%@“ verschoben werden:
%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>它们留在「%@」中。</source>
        <translation>Diese Elemente liegen weiterhin in „%@“.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解压未全部完成</source>
        <translation>Entpacken nicht vollständig abgeschlossen</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>解压</source>
        <translation>Entpacken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包。</source>
        <translation>Wählen Sie zuerst ein Archiv aus.</translation>
    </message>
    <message>
        <location line="+293"/>
        <source>「%@」：%@</source>
        <translation>„%@“: %@</translation>
    </message>
    <message>
        <location line="-323"/>
        <location line="+351"/>
        <source>解压完成，但有警告</source>
        <translation>Entpackt, mit Warnungen</translation>
    </message>
</context>
<context>
    <name>ExtractOptions</name>
    <message>
        <location filename="../src/options/ExtractOptions.cpp" line="+10"/>
        <source>提示覆盖</source>
        <translation>Vor dem Überschreiben fragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>直接覆盖</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>跳过已有文件</source>
        <translation>Vorhandene Dateien überspringen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名新文件</source>
        <translation>Entpackte Dateien umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名已有文件</source>
        <translation>Vorhandene Dateien umbenennen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>完整路径</source>
        <translation>Vollständige Pfade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无路径</source>
        <translation>Keine Pfade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>绝对路径</source>
        <translation>Absolute Pfade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>从当前文件夹起的路径</source>
        <translation>Pfade ab dem aktuellen Ordner</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln Archiv</numerusform>
            <numerusform>%Ln Archive</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtractSafety</name>
    <message numerus="yes">
        <location filename="../src/operations/ExtractSafety.cpp" line="+27"/>
        <source>……以及另外 %Ln 项</source>
        <translation>
            <numerusform>…und %Ln weiteres Objekt</numerusform>
            <numerusform>…und %Ln weitere Objekte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>写到所选文件夹之外</source>
        <translation>Schreiben außerhalb des gewählten Ordners</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>以下项目将写到所选文件夹之外：
%@</source>
        <translation>Diese Objekte werden außerhalb des gewählten Ordners geschrieben:
%@</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>仍然解压</source>
        <translation>Trotzdem entpacken</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>以下链接指向目标文件夹之外，未解压：
%@</source>
        <translation>Diese Links zeigen aus dem Zielordner hinaus und wurden nicht entpackt:
%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>以下项目的路径经过压缩包中的链接，未解压：
%@</source>
        <translation>Der Pfad dieser Objekte führt über einen Link im Archiv; sie wurden nicht entpackt:
%@</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>部分项目未解压</source>
        <translation>Einige Objekte wurden nicht entpackt</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <location filename="../src/operations/FileOps.cpp" line="+101"/>
        <source>普通文件</source>
        <translation>eine reguläre Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件夹</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>符号链接</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>命名管道</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>设备文件</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>套接字</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」是%@。</source>
        <translation>„%@“ ist %@.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>只能复制普通文件、文件夹和符号链接。</source>
        <translation> Nur reguläre Dateien, Ordner und symbolische Verknüpfungen können kopiert werden.</translation>
    </message>
    <message>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="-768"/>
        <location filename="../src/operations/FileOps.cpp" line="+5"/>
        <source>已取消。</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <location filename="../src/operations/FileOps.cpp" line="+113"/>
        <source>「%@」：%@</source>
        <translation>„%@“: %@</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>目标文件夹在它自己之内。</source>
        <translation>Der Zielordner liegt innerhalb des Ordners selbst.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>「%@」是失效的符号链接。</source>
        <translation>„%@“ ist eine defekte symbolische Verknüpfung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%@」不存在。</source>
        <translation>„%@“ existiert nicht.</translation>
    </message>
</context>
<context>
    <name>FileSource</name>
    <message>
        <location filename="../src/core/ViewDocument.cpp" line="+48"/>
        <source>这不是普通文件（可能是文件夹、命名管道或设备），不能查看。</source>
        <translation>Dies ist keine reguläre Datei (vielleicht ein Ordner, eine benannte Pipe oder ein Gerät); sie kann nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>FileSplit</name>
    <message>
        <location filename="../src/operations/FileSplit.cpp" line="+35"/>
        <source>「%@」：%@</source>
        <translation>„%@“: %@</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>「%@」不是普通文件。</source>
        <translation>„%@“ ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>只能读取普通文件。</source>
        <translation> Nur reguläre Dateien können gelesen werden.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>不会写入它。</source>
        <translation> Dorthin wird nicht geschrieben.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>已取消。</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <location line="+137"/>
        <location line="+67"/>
        <source>无法创建文件夹「%@」。</source>
        <translation>Der Ordner „%@“ kann nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>没有找到分卷，没有合并任何内容。</source>
        <translation>Es wurden keine Teile gefunden; nichts wurde zusammengefügt.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>不会通过它写入。</source>
        <translation> Über sie wird nichts geschrieben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>只能覆盖普通文件。</source>
        <translation> Nur eine reguläre Datei kann ersetzt werden.</translation>
    </message>
</context>
<context>
    <name>FolderAccess</name>
    <message>
        <location filename="../src/operations/FolderAccess.cpp" line="+87"/>
        <source>Ondrale 需要访问「%@」才能继续。请点「授权访问」（选择上层文件夹，例如个人文件夹，可一次授权全部）。</source>
        <translation>Ondrale benötigt Zugriff auf „%@“, um fortzufahren. Klicken Sie auf „Zugriff gewähren“ (wählen Sie einen übergeordneten Ordner, etwa Ihren persönlichen Ordner, um alles auf einmal freizugeben).</translation>
    </message>
</context>
<context>
    <name>FunctionKeyBar</name>
    <message>
        <location filename="../src/ui/FunctionKeyBar.cpp" line="+22"/>
        <source>查看</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件夹</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ItemsFlow</name>
    <message>
        <location filename="../src/operations/ItemsFlow.cpp" line="-206"/>
        <source>名称不能为空。</source>
        <translation>Der Name darf nicht leer sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能是“.”或“..”。</source>
        <translation>Der Name darf nicht „.“ oder „..“ sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能包含“/”。</source>
        <translation>Der Name darf kein „/“ enthalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能包含空字符。</source>
        <translation>Der Name darf kein Nullzeichen enthalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包里的名称不能包含换行符或无法识别的字符：7zz 会把它们显示成别的字符。</source>
        <translation>Ein Name in einem Archiv darf keinen Zeilenumbruch und keine nicht lesbaren Zeichen enthalten: 7zz zeigt sie als andere Zeichen an.</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+8"/>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新名称：</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <location line="+21"/>
        <location line="+21"/>
        <location line="+19"/>
        <source>重命名失败</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>此文件夹中已有名为「%@」的项目。</source>
        <translation>In diesem Ordner gibt es bereits ein Element namens „%@“.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>压缩包中有多个名为「%@」的项目，7zz 无法只改其中一个。压缩包没有改变。</source>
        <translation>Das Archiv enthält mehrere Elemente namens „%@“, und 7zz kann nicht nur eines davon umbenennen. Das Archiv wurde nicht geändert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>7zz 没有找到「%@」，压缩包里没有改名。</source>
        <translation>7zz hat „%@“ nicht gefunden; im Archiv wurde nichts umbenannt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>新建文件夹</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>新建文件</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新建文本文档.txt</source>
        <translation>Neues Textdokument.txt</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+15"/>
        <source>已存在</source>
        <translation>Existiert bereits</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+15"/>
        <location line="+16"/>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+15"/>
        <source>确认删除</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message numerus="yes">
        <location line="-15"/>
        <source>将 %Ln 个项目移到废纸篓？</source>
        <translation>
            <numerusform>%Ln Element in den Papierkorb verschieben?</numerusform>
            <numerusform>%Ln Elemente in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>从压缩包中删除 %Ln 个项目？此操作不可撤销。</source>
        <translation>
            <numerusform>%Ln Element aus dem Archiv löschen? Dies kann nicht rückgängig gemacht werden.</numerusform>
            <numerusform>%Ln Elemente aus dem Archiv löschen? Dies kann nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+32"/>
        <source>正在删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>确认永久删除</source>
        <translation>Endgültiges Löschen bestätigen</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>永久删除 %Ln 个项目？它们不会移到废纸篓，此操作不可撤销。</source>
        <translation>
            <numerusform>%Ln Element endgültig löschen? Es wird nicht in den Papierkorb verschoben, und dies kann nicht rückgängig gemacht werden.</numerusform>
            <numerusform>%Ln Elemente endgültig löschen? Sie werden nicht in den Papierkorb verschoben, und dies kann nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>永久删除</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>未能全部删除</source>
        <translation>Nicht alles wurde gelöscht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些项目没有删除或没有删完：</source>
        <translation>Diese Elemente wurden nicht oder nicht vollständig gelöscht:</translation>
    </message>
</context>
<context>
    <name>JobView</name>
    <message>
        <location filename="../src/ui/JobView.cpp" line="+25"/>
        <source>正在计算…</source>
        <translation>Wird berechnet…</translation>
    </message>
</context>
<context>
    <name>KeyCommand</name>
    <message>
        <location filename="../src/operations/KeyCommand.cpp" line="+35"/>
        <source>打开所选项目</source>
        <translation>Ausgewählte Elemente öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示属性</source>
        <translation>Eigenschaften anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在压缩包内浏览</source>
        <translation>Archivinhalt anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用默认应用打开</source>
        <translation>Mit Standardanwendung öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用编辑器打开</source>
        <translation>In einem Editor öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制（到另一栏）</source>
        <translation>Kopieren (in den anderen Bereich)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动（到另一栏）</source>
        <translation>Verschieben (in den anderen Bereich)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件夹</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示或隐藏双栏</source>
        <translation>Zweiten Bereich ein- oder ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>切换到另一栏</source>
        <translation>Zum anderen Bereich wechseln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上层文件夹</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location line="+1"/>
        <source>移到废纸篓</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+1"/>
        <source>永久删除</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>选择或取消选择当前项目，移到下一项</source>
        <translation>Aktuelles Element aus- oder abwählen, zum nächsten wechseln</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>当前项目的菜单</source>
        <translation>Menü des aktuellen Elements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>筛选显示的项目</source>
        <translation>Angezeigte Objekte filtern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>清除筛选，停止搜索或读取</source>
        <translation>Filter leeren, Suche oder Lesen stoppen</translation>
    </message>
    <message>
        <source>清除筛选，停止搜索</source>
        <translation type="vanished">Filter leeren, Suche anhalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件夹历史</source>
        <translation>Ordnerverlauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前往收藏位置 1–9</source>
        <translation>Zu Favorit 1–9 wechseln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>把当前位置存为收藏位置 1–9</source>
        <translation>Diesen Ort als Favorit 1–9 speichern</translation>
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
        <translation>Hintergrundaufgabe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>后台任务仍在进行。要停止并退出吗？</source>
        <translation>Eine Hintergrundaufgabe läuft noch. Stoppen und beenden?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>停止并退出</source>
        <translation>Stoppen und beenden</translation>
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
        <translation>Entpacken fehlgeschlagen</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>正在解压 %@</source>
        <translation>%@ wird entpackt</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+48"/>
        <source>解压未全部完成</source>
        <translation>Entpacken nicht vollständig abgeschlossen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法打开</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7zz 没有把「%@」解压成文件。</source>
        <translation>7zz hat „%@“ nicht als Datei entpackt.</translation>
    </message>
</context>
<context>
    <name>MemberStream</name>
    <message>
        <location filename="../src/core/MemberStream.cpp" line="+102"/>
        <source>无法读取「%@」：密码错误，或需要密码。</source>
        <translation>„%@“ kann nicht gelesen werden: Das Passwort ist falsch, oder es wird eines benötigt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>7zz 在压缩包中找不到「%@」。</source>
        <translation>7zz findet „%@“ im Archiv nicht.</translation>
    </message>
</context>
<context>
    <name>NameDecoding</name>
    <message>
        <location filename="../src/core/NameDecoding.cpp" line="+234"/>
        <source>自动</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GBK（简体中文）</source>
        <translation>GBK (vereinfachtes Chinesisch)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Big5（繁体中文）</source>
        <translation>Big5 (traditionelles Chinesisch)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shift-JIS（日文）</source>
        <translation>Shift-JIS (Japanisch)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CP949（韩文）</source>
        <translation>CP949 (Koreanisch)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CP866（俄文）</source>
        <translation>CP866 (Russisch)</translation>
    </message>
</context>
<context>
    <name>OpenArchiveDialog</name>
    <message>
        <location filename="../src/ui/OpenArchiveDialog.cpp" line="+9"/>
        <source>打开压缩包…</source>
        <translation>Archiv öffnen…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>压缩包</source>
        <translation>Archive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所有文件</source>
        <translation>Alle Dateien</translation>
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
        <translation>Dateiverwaltung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件夹</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>显示「..」项</source>
        <translation>Eintrag „..“ anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示隐藏文件</source>
        <translation>Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>整行选择</source>
        <translation>Ganze Zeilen auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>显示网格线</source>
        <translation>Gitternetzlinien anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>双栏时在下方显示功能键（F4–F8）</source>
        <translation>Bei zwei Bereichen die Funktionstasten (F4–F8) unten anzeigen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>（macOS 表格始终整行选择）</source>
        <translation>(Tabellen wählen immer ganze Zeilen aus)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>在桌面的文件管理器中显示解压结果</source>
        <translation>Entpackte Dateien im Dateimanager der Arbeitsumgebung zeigen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>不勾选时，解压好的文件夹显示在 Ondrale 的另一栏中。</source>
        <translation>Wenn nicht angekreuzt, wird der entpackte Ordner in Ondrales anderer Spalte gezeigt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>系统临时文件夹</source>
        <translation>Temporärer Ordner des Systems</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>指定位置</source>
        <translation>Ein gewählter Ort</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>工作文件夹：</source>
        <translation>Arbeitsordner:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>用于从压缩包中拖出或打开文件时的临时解压。</source>
        <translation>Wird zum vorübergehenden Entpacken verwendet, wenn Dateien aus einem Archiv gezogen oder daraus geöffnet werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>选择工作文件夹</source>
        <translation>Arbeitsordner wählen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>跟随系统</source>
        <translation>Systemvorgabe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>语言：</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>更改语言后需要重新启动应用。</source>
        <translation>Eine Änderung der Sprache erfordert einen Neustart der Anwendung.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>需要重新启动</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新的语言将在重新启动后生效。现在重新启动吗？</source>
        <translation>Die neue Sprache wird nach einem Neustart wirksam. Jetzt neu starten?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>立即重新启动</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>PaneMenu</name>
    <message>
        <location filename="../src/ui/PaneMenu.cpp" line="+22"/>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在内部打开</source>
        <translation>Intern öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在外部打开</source>
        <translation>Extern öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解压…</source>
        <translation>Entpacken…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>测试</source>
        <translation>Testen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>添加到压缩包…</source>
        <translation>Zu Archiv hinzufügen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到…</source>
        <translation>Kopieren nach…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动到…</source>
        <translation>Verschieben nach…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>永久删除…</source>
        <translation>Endgültig löschen…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>*（全部）</source>
        <translation>* (alle)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>属性</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>解压到同名文件夹</source>
        <translation>In gleichnamigen Ordner entpacken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压到「%@」</source>
        <translation>Nach „%@“ entpacken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压到各自的文件夹</source>
        <translation>Jeweils in eigenen Ordner entpacken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解压到此处</source>
        <translation>Hier entpacken</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>文件名编码</source>
        <translation>Dateinamenkodierung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>自动（%@）</source>
        <translation>Automatisch (%@)</translation>
    </message>
</context>
<context>
    <name>PaneView</name>
    <message>
        <location filename="../src/ui/PaneView.cpp" line="+265"/>
        <source>没有匹配的项目</source>
        <translation>Keine passenden Objekte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件夹不存在</source>
        <translation>Dieser Ordner existiert nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有权限读取此文件夹</source>
        <translation>Sie haben keine Berechtigung, diesen Ordner zu lesen</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <location filename="../src/panes/Panel.cpp" line="+200"/>
        <location line="+879"/>
        <source>路径不存在</source>
        <translation>Der Pfad existiert nicht</translation>
    </message>
    <message>
        <location line="-878"/>
        <source>「%@」不存在，显示的是「%@」。</source>
        <translation>„%@“ existiert nicht. Stattdessen wird „%@“ angezeigt.</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>从第一卷「%@」打开</source>
        <translation>Ab dem ersten Teil „%@“ geöffnet</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>无法作为压缩包打开</source>
        <translation>Öffnen als Archiv nicht möglich</translation>
    </message>
    <message>
        <location line="-140"/>
        <location line="+402"/>
        <location line="+16"/>
        <source>无法打开</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <location line="-417"/>
        <location line="+418"/>
        <source>「%@」不是普通文件，不能作为压缩包打开。</source>
        <translation>„%@“ ist keine reguläre Datei und kann nicht als Archiv geöffnet werden.</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>压缩包还在读取中</source>
        <translation>Das Archiv wird noch gelesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%@」还没有读完，读完之后才能处理其中的项目。按 Esc 可以停止读取。</source>
        <translation>„%@“ ist noch nicht zu Ende gelesen; seine Einträge lassen sich danach bearbeiten. Esc stoppt das Lesen.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>「%@」的名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>Der Name von „%@“ ist kein gültiger UTF-8-Text, daher kann kein Pfad ihn bezeichnen.</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <location filename="../src/ui/ProgressPanel.cpp" line="+56"/>
        <source>后台</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+154"/>
        <source>暂停</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <location line="-153"/>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>已用时间：</source>
        <translation>Verstrichen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>总大小：</source>
        <translation>Gesamtgröße:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>剩余时间：</source>
        <translation>Verbleibend:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>速度：</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件：</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已处理：</source>
        <translation>Verarbeitet:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩率：</source>
        <translation>Kompressionsrate:</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>（已暂停）</source>
        <translation> (pausiert)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>继续</source>
        <translation>Fortsetzen</translation>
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
        <translation>Details ausblenden</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>授权访问</source>
        <translation>Zugriff gewähren</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>选择</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+72"/>
        <source>搜索</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>在此文件夹及其所有子文件夹中查找。</source>
        <translation>Sucht in diesem Ordner und allen Unterordnern.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在压缩包的此文件夹及其所有子文件夹中查找。</source>
        <translation>Sucht in diesem Ordner des Archivs und allen Unterordnern.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>名称中的文字，或 *.txt 之类的通配符</source>
        <translation>Text im Namen oder ein Muster wie *.txt</translation>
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
        <translation>Beliebig</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>大小(&amp;S)：</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>修改日期(&amp;M)：</source>
        <translation>&amp;Geändert:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>同时搜索压缩包内的项目(&amp;A)</source>
        <translation>Auch in &amp;Archiven suchen</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>「%@」已加密</source>
        <translation>„%@“ ist verschlüsselt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>输入密码</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>输入的密码不能打开「%@」。</source>
        <translation>Das Passwort öffnet „%@“ nicht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>密码错误</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>重试</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <location filename="../src/ui/RenameDialog.cpp" line="+69"/>
        <source>原名称</source>
        <translation>Alter Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新名称</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>问题</source>
        <translation>Problem</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>批量重命名</source>
        <translation>Mehrfach umbenennen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>[N] 名称（不含扩展名）&#x3000;[E] 扩展名&#x3000;[N2-5] 名称的第 2 到第 5 个字符&#x3000;[C] 计数器&#x3000;[C:3] 三位数的计数器
[Y] 年&#x3000;[M] 月&#x3000;[D] 日&#x3000;[h] 时&#x3000;[m] 分&#x3000;[s] 秒（修改时间）&#x3000;[[ 表示字符「[」</source>
        <translation>[N] Name (ohne Erweiterung)   [E] Erweiterung   [N2-5] Zeichen 2 bis 5 des Namens   [C] Zähler   [C:3] dreistelliger Zähler
[Y] Jahr   [M] Monat   [D] Tag   [h] Stunde   [m] Minute   [s] Sekunde (Änderungszeit)   [[ steht für das Zeichen „[“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>名称模式：</source>
        <translation>Namensmuster:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>[N] 名称</source>
        <translation>[N] Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[E] 扩展名</source>
        <translation>[E] Erweiterung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[C] 计数器</source>
        <translation>[C] Zähler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>时间</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>起始：</source>
        <translation>Start:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>步长：</source>
        <translation>Schrittweite:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>位数：</source>
        <translation>Stellen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>计数器：</source>
        <translation>Zähler:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>正则表达式</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换文本中的 \1 到 \9 代表括号捕获的内容。</source>
        <translation>Im Ersetzungstext stehen \1 bis \9 für das, was die Klammern erfasst haben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换为：</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>查找：</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>不变</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>小写</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>大写</source>
        <translation>GROSSBUCHSTABEN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>每个词首字母大写</source>
        <translation>Wortanfänge groß</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大小写：</source>
        <translation>Groß-/Kleinschreibung:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message numerus="yes">
        <location line="+60"/>
        <source>%Ln 个项目将重命名。</source>
        <translation>
            <numerusform>%Ln Element wird umbenannt.</numerusform>
            <numerusform>%Ln Elemente werden umbenannt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln 个项目有问题（已标出），解决之前不能重命名。</source>
        <translation>
            <numerusform> %Ln Element hat ein Problem (markiert); bis es gelöst ist, kann nichts umbenannt werden.</numerusform>
            <numerusform> %Ln Elemente haben Probleme (markiert); bis sie gelöst sind, kann nichts umbenannt werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameFlow</name>
    <message numerus="yes">
        <location filename="../src/operations/RenameFlow.cpp" line="+105"/>
        <source>……等 %Ln 个</source>
        <translation>
            <numerusform>… (insgesamt %Ln)</numerusform>
            <numerusform>… (insgesamt %Ln)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>批量重命名</source>
        <translation>Mehrfach umbenennen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>请先选择要重命名的项目。</source>
        <translation>Wählen Sie zuerst die umzubenennenden Elemente aus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>搜索结果中的项目可能位于不同的文件夹，不能一起重命名。请在它们所在的文件夹中重命名。</source>
        <translation>Elemente in Suchergebnissen können in verschiedenen Ordnern liegen und nicht zusammen umbenannt werden. Benennen Sie sie in ihren Ordnern um.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>压缩包中有多个成员与这些项目同名，7zz 无法只改其中一个，已略过：</source>
        <translation>Das Archiv enthält mehrere Einträge mit denselben Namen wie diese Elemente, und 7zz kann nicht nur einen davon umbenennen. Sie wurden übersprungen:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>新名称与原名称相同，没有需要重命名的项目。</source>
        <translation>Die neuen Namen sind dieselben wie die alten; es gibt nichts umzubenennen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」→「%@」：%@</source>
        <translation>„%@“ → „%@“: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>这些项目无法重命名，没有改动任何项目：</source>
        <translation>Diese Elemente können nicht umbenannt werden; nichts wurde geändert:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法重命名</source>
        <translation>Umbenennen nicht möglich</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>正在撤销重命名</source>
        <translation>Umbenennung wird rückgängig gemacht</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+90"/>
        <source>正在重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>%@ → %@</source>
        <translation>%@ → %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%@」没有改名为「%@」：%@</source>
        <translation>„%@“ wurde nicht in „%@“ umbenannt: %@</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>已重命名 %Ln 个项目。</source>
        <translation>
            <numerusform>%Ln Element wurde umbenannt.</numerusform>
            <numerusform>%Ln Elemente wurden umbenannt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln 个项目保留原名。</source>
        <translation>
            <numerusform> %Ln Element hat seinen Namen behalten.</numerusform>
            <numerusform> %Ln Elemente haben ihre Namen behalten.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已重命名：</source>
        <translation>Umbenannt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保留原名：</source>
        <translation>Name behalten:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%@」没能改回原名，现在名为「%@」。</source>
        <translation>„%@“ konnte seinen alten Namen nicht zurückerhalten und heißt jetzt „%@“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名已取消</source>
        <translation>Umbenennen abgebrochen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+59"/>
        <source>重命名失败</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7zz 没有给这些项目改名：</source>
        <translation>7zz hat diese Elemente nicht umbenannt:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>撤销上次重命名</source>
        <translation>Letzte Umbenennung rückgängig machen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有可以撤销的重命名。</source>
        <translation>Es gibt keine Umbenennung, die rückgängig gemacht werden kann.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>「%@」已不在，或已换成另一个项目</source>
        <translation>„%@“ ist nicht mehr vorhanden oder wurde durch ein anderes Element ersetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有另一个项目名为「%@」</source>
        <translation>Ein anderes Element heißt bereits „%@“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」在上次重命名之后有了改动，无法撤销：</source>
        <translation>Der Ordner „%@“ hat sich seit der letzten Umbenennung geändert, daher kann sie nicht rückgängig gemacht werden:</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>把「%@」中 %Ln 个项目改回原来的名称？</source>
        <translation>
            <numerusform>%Ln Element in „%@“ den alten Namen zurückgeben?</numerusform>
            <numerusform>%Ln Elementen in „%@“ die alten Namen zurückgeben?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>撤销</source>
        <translation>Rückgängig machen</translation>
    </message>
</context>
<context>
    <name>RenamePlan</name>
    <message>
        <location filename="../src/operations/RenamePlan.cpp" line="+88"/>
        <source>模式中的「[」没有对应的「]」；字面的「[」请写作「[[」。</source>
        <translation>Zu einem „[“ im Muster fehlt das passende „]“; ein „[“ als Zeichen schreiben Sie als „[[“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>无法识别占位符「[%@]」。</source>
        <translation>Der Platzhalter „[%@]“ ist unbekannt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>正则表达式有误：%@</source>
        <translation>Fehler im regulären Ausdruck: %@</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>此项目没有修改时间。</source>
        <translation>Dieses Element hat keine Änderungszeit.</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>名称超过 255 字节。</source>
        <translation>Der Name ist länger als 255 Bytes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称首尾有空格：选中的项目里有按代码页存储的名称，7zz 无法在同一次改名中接受它。</source>
        <translation>Der Name beginnt oder endet mit einem Leerzeichen: Unter den ausgewählten Elementen sind Namen in einer Codepage gespeichert, und 7zz kann diesen Namen nicht in derselben Umbenennung annehmen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>与另一个选中项目的新名称相同。</source>
        <translation>Gleich dem neuen Namen eines anderen ausgewählten Elements.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹中已有同名的项目。</source>
        <translation>Im Ordner gibt es bereits ein Element mit diesem Namen.</translation>
    </message>
</context>
<context>
    <name>ReplaceVersions</name>
    <message>
        <location filename="../src/operations/ReplaceVersions.cpp" line="+25"/>
        <source>文件夹</source>
        <translation>Ordner</translation>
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
        <translation>Vorhandene Datei</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>压缩包中的文件</source>
        <translation>Datei im Archiv</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>新文件</source>
        <translation>Neue Datei</translation>
    </message>
</context>
<context>
    <name>ReportsFlow</name>
    <message>
        <location filename="../src/operations/ReportsFlow.cpp" line="+53"/>
        <source>只能计算普通文件的校验和。</source>
        <translation> Prüfsummen können nur für reguläre Dateien berechnet werden.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>无法读取压缩包的内容：%@</source>
        <translation>Der Inhalt des Archivs kann nicht gelesen werden: %@</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>测试</source>
        <translation>Testen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包。</source>
        <translation>Wählen Sie zuerst ein Archiv aus.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln Archiv</numerusform>
            <numerusform>%Ln Archive</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在测试 %@</source>
        <translation>%@ wird getestet</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>测试完成：没有发现错误</source>
        <translation>Test abgeschlossen: keine Fehler gefunden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>测试发现错误</source>
        <translation>Beim Test wurden Fehler gefunden</translation>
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
        <translation>Wählen Sie zuerst Dateien aus.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>「%@」的名称含有换行符或无法识别的字符，7zz 会把它报告成别的名称。</source>
        <translation>Der Name „%@“ enthält einen Zeilenumbruch oder nicht lesbare Zeichen; 7zz würde ihn unter einem anderen Namen melden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>校验和 %@</source>
        <translation>Prüfsummen %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部</source>
        <translation>alle</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>压缩包：%@
</source>
        <translation>Archiv: %@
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
Pfad: %@
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>大小：%@（%@）
</source>
        <translation>Größe: %@ (%@)
</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>压缩后大小：%@
</source>
        <translation>Gepackte Größe: %@
</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>修改时间：%@
创建时间：%@
属性：%@
</source>
        <translation>Geändert: %@
Erstellt: %@
Attribute: %@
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
        <translation>Verfahren: %@
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>加密：%@
</source>
        <translation>Verschlüsselt: %@
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注释：%@
</source>
        <translation>Kommentar: %@
</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>项目：%@（文件夹 %@，文件 %@）
大小：%@（%@）
</source>
        <translation>Elemente: %@ (Ordner %@, Dateien %@)
Größe: %@ (%@)
</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+11"/>
        <source>属性</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>RowReach</name>
    <message>
        <location filename="../src/operations/RowReach.cpp" line="+120"/>
        <location line="+7"/>
        <source>无法处理这些项目</source>
        <translation>Einige Elemente können nicht verarbeitet werden</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>这些项目的名称不是有效的 UTF-8 文本，无法用路径指明它们，已略过：
%@</source>
        <translation>Die Namen dieser Elemente sind kein gültiger UTF-8-Text, daher kann kein Pfad sie bezeichnen. Sie wurden übersprungen:
%@</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>这些项目位于压缩包内，请先打开压缩包，已略过：
%@</source>
        <translation>Diese Elemente liegen in Archiven; öffnen Sie zuerst das Archiv. Übersprungen:
%@</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法单独解压</source>
        <translation>Einzeln entpacken nicht möglich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包中这些成员的名称含有换行符，或以旧编码存储且首尾有空白，7-Zip 无法单独指明它们，已略过：
%@

解压整个压缩包时会包括它们。</source>
        <translation>Die Namen dieser Einträge enthalten einen Zeilenumbruch oder sind in einer Altkodierung mit Leerzeichen am Anfang oder Ende gespeichert, daher kann 7-Zip sie nicht einzeln benennen. Sie wurden übersprungen:
%@

Beim Entpacken des gesamten Archivs werden sie mit entpackt.</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <location filename="../src/core/Runner.cpp" line="+67"/>
        <source>请稍候</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>Eine andere Aufgabe läuft gerade.</translation>
    </message>
</context>
<context>
    <name>SaveBack</name>
    <message>
        <source>「%@」在另一个压缩包里，改动不能直接写回。</source>
        <translation type="vanished">„%@“ liegt in einem anderen Archiv; Änderungen können nicht direkt zurückgeschrieben werden.</translation>
    </message>
    <message>
        <source>「%@」是压缩的 tar 包，不能直接更新其中的文件。</source>
        <translation type="vanished">„%@“ ist ein komprimiertes tar-Archiv; Dateien darin können nicht direkt aktualisiert werden.</translation>
    </message>
    <message>
        <location filename="../src/operations/SaveBack.cpp" line="+360"/>
        <source>「%@」是分卷压缩包，不能更新。</source>
        <translation>„%@“ ist ein mehrteiliges Archiv und kann nicht aktualisiert werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7zz 不能更新 %@ 格式的压缩包。</source>
        <translation>7zz kann Archive im Format %@ nicht aktualisieren.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩包「%@」已不在原处。</source>
        <translation>Das Archiv „%@“ ist nicht mehr an seinem Ort.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>压缩包「%@」不能写入：%@。</source>
        <translation>Das Archiv „%@“ kann nicht geschrieben werden: %@.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>「%@」已修改，但没有放回压缩包「%@」。</source>
        <translation>„%@“ wurde geändert, aber nicht in das Archiv „%@“ zurückgeschrieben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+257"/>
        <location line="+84"/>
        <source>修改后的文件在：</source>
        <translation>Die geänderte Datei liegt hier:</translation>
    </message>
    <message>
        <location line="-332"/>
        <location line="+5"/>
        <source>更新压缩包</source>
        <translation>Archiv aktualisieren</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>「%@」已修改，还没有放回压缩包「%@」。要更新压缩包吗？</source>
        <translation>„%@“ wurde geändert und noch nicht in das Archiv „%@“ zurückgeschrieben. Das Archiv aktualisieren?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>更新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>放弃修改</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>保留副本</source>
        <translation>Kopie behalten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%@」已修改。要更新压缩包「%@」吗？</source>
        <translation>„%@“ wurde geändert. Das Archiv „%@“ aktualisieren?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>不更新</source>
        <translation>Nicht aktualisieren</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法更新压缩包</source>
        <translation>Archiv kann nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>正在更新 %@</source>
        <translation type="vanished">%@ wird aktualisiert</translation>
    </message>
    <message>
        <location line="+212"/>
        <source>更新压缩包失败</source>
        <translation>Aktualisieren des Archivs fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%@」没有放回压缩包「%@」。</source>
        <translation>„%@“ wurde nicht in das Archiv „%@“ zurückgeschrieben.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>「%@」没有移到「%@」：%@</source>
        <translation>„%@“ wurde nicht nach „%@“ verschoben: %@</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>修改过的文件已保留</source>
        <translation>Geänderte Dateien aufbewahrt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些文件的修改没有放回压缩包，已保存在：</source>
        <translation>Die Änderungen an diesen Dateien wurden nicht in ihre Archive zurückgeschrieben; sie wurden hier gespeichert:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法保留修改过的文件</source>
        <translation>Geänderte Dateien können nicht aufbewahrt werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ondrale 没有退出，以免这些修改随工作文件夹一起删除。</source>
        <translation>Ondrale wurde nicht beendet, damit diese Änderungen nicht mit dem Arbeitsordner gelöscht werden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>修改过的文件已保留在：%@</source>
        <translation>Geänderte Datei aufbewahrt unter: %@</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <location filename="../src/platform/ServiceFiles.cpp" line="+77"/>
        <source>无法设为可执行：%1</source>
        <translation>%1 kann nicht ausführbar gemacht werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法写入 %1：%2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ServicesInfo</name>
    <message>
        <location filename="../src/ui/ServicesInfo.cpp" line="+19"/>
        <source>Finder 右键菜单（快速操作 / 服务）</source>
        <translation>Kontextmenü der Dateiverwaltung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>在 Finder 中右键文件 → 「快速操作」或「服务」可看到：</source>
        <translation>Klicken Sie in Dolphin (Aktionen / Ondrale) oder in GNOME Dateien (Skripte) mit der rechten Maustaste auf Dateien, um Folgendes zu sehen:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>如果看不到：打开「系统设置 → 键盘 → 键盘快捷键 → 服务 → 文件和文件夹」，勾选上面这些「Ondrale」项目。</source>
        <translation>Falls sie fehlen: Das Dolphin-Dienstmenü und die Skripte für GNOME Dateien werden nur für Ihr Benutzerkonto installiert; „Dienste aktualisieren“ installiert sie zusammen mit dem Anwendungseintrag von Ondrale erneut für diese Ondrale-Kopie.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>打开键盘快捷键设置</source>
        <translation>Tastenkürzel-Einstellungen öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>刷新服务菜单</source>
        <translation>Dienste aktualisieren</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ondrale：添加到压缩包…</source>
        <translation>Ondrale: Zu Archiv hinzufügen…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：压缩为 .7z</source>
        <translation>Ondrale: Als .7z komprimieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale：压缩为 .zip</source>
        <translation>Ondrale: Als .zip komprimieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：解压到当前位置</source>
        <translation>Ondrale: Hier entpacken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale：解压到同名文件夹</source>
        <translation>Ondrale: In gleichnamigen Ordner entpacken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：CRC SHA 校验</source>
        <translation>Ondrale: CRC-SHA-Prüfsummen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法刷新服务菜单</source>
        <translation>Dienste können nicht aktualisiert werden</translation>
    </message>
</context>
<context>
    <name>StagedExtraction</name>
    <message>
        <location filename="../src/core/StagedExtraction.cpp" line="+106"/>
        <source>无法创建文件夹「%@」。</source>
        <translation>Der Ordner „%@“ kann nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法在「%@」中创建临时文件夹：%@</source>
        <translation>In „%@“ kann kein temporärer Ordner erstellt werden: %@</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/ui/StatusBar.cpp" line="+39"/>
        <source>停止搜索</source>
        <translation>Suche anhalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>停止读取</source>
        <translation>Lesen stoppen</translation>
    </message>
    <message numerus="yes">
        <location line="+121"/>
        <source>选定 %1 / %Ln 个项目</source>
        <translation>
            <numerusform>%1 von %Ln Element ausgewählt</numerusform>
            <numerusform>%1 von %Ln Elementen ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选定大小 %@</source>
        <translation>Auswahl %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>总计 %@</source>
        <translation>Gesamt %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>修改时间 %@</source>
        <translation>Geändert %@</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln 个项目未显示</source>
        <translation>
            <numerusform>%Ln Element nicht angezeigt</numerusform>
            <numerusform>%Ln Elemente nicht angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>这些成员的路径以“/”开头或含有“..”，会指向压缩包之外，因此不显示；解压整个压缩包时仍会包括它们。</source>
        <translation>Die Pfade dieser Einträge beginnen mit „/“ oder enthalten „..“ und würden aus dem Archiv hinaus zeigen, daher werden sie nicht angezeigt; beim Entpacken des gesamten Archivs werden sie dennoch mit entpackt.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>显示 %1 / %Ln 个项目</source>
        <translation>
            <numerusform>%1 von %Ln Objekt angezeigt</numerusform>
            <numerusform>%1 von %Ln Objekten angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>正在搜索，已找到 %Ln 个</source>
        <translation>
            <numerusform>Suche läuft, %Ln gefunden</numerusform>
            <numerusform>Suche läuft, %Ln gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>找到 %Ln 个</source>
        <translation>
            <numerusform>%Ln gefunden</numerusform>
            <numerusform>%Ln gefunden</numerusform>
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
            <numerusform>%Ln Element nicht lesbar</numerusform>
            <numerusform>%Ln Elemente nicht lesbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个文件夹无法读取</source>
        <translation type="vanished">
            <numerusform>%Ln Ordner nicht lesbar</numerusform>
            <numerusform>%Ln Ordner nicht lesbar</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>正在读取「%@」，已读 %@ 个项目</source>
        <translation>„%@“ wird gelesen: %@ Einträge bisher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>正在读取「%@」…</source>
        <translation>„%@“ wird gelesen …</translation>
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
        <translation>„%@“ ist schreibgeschützt: Dort kann nichts geschrieben werden.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>「%@」在另一个压缩包内，改动无法写回它所在的压缩包。</source>
        <translation>„%@“ liegt in einem anderen Archiv: Änderungen können nicht in das umgebende Archiv zurückgeschrieben werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%@」是压缩的 tar 包，只能整体读取，不能在其中添加或删除项目。</source>
        <translation>„%@“ ist ein komprimiertes Tar-Archiv, das nur als Ganzes gelesen wird: Elemente können weder hinzugefügt noch gelöscht werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7-Zip 不能修改「%@」这种格式的压缩包。</source>
        <translation>7-Zip kann Archive im Format von „%@“ nicht ändern.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>两侧的文件不同，但修改时间相同，无法判断哪一侧较新。</source>
        <translation>Die Dateien sind verschieden, haben aber dieselbe Änderungszeit: Es lässt sich nicht sagen, welche Seite neuer ist.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>一侧是文件，另一侧是同名的文件夹，不能互相替换。</source>
        <translation>Eine Datei auf der einen und ein gleichnamiger Ordner auf der anderen Seite können einander nicht ersetzen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>Der Name ist kein gültiger UTF-8-Text: Kein Pfad kann ihn benennen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7-Zip 会把这个名称（含有换行符）列成另一个，放进压缩包后就无法再指明它。</source>
        <translation>7-Zip würde diesen Namen (er enthält einen Zeilenumbruch) als einen anderen listen: Im Archiv könnte er nicht mehr angegeben werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包中的这个成员存储为「%@」，添加会留下两个同名的成员。</source>
        <translation>Dieser Eintrag ist im Archiv als „%@“ gespeichert: Hinzufügen würde zwei gleichnamige Einträge hinterlassen.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>不处理</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+17"/>
        <source>复制到右侧</source>
        <translation>Nach rechts kopieren</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+17"/>
        <source>复制到左侧</source>
        <translation>Nach links kopieren</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>双向：较新的一侧覆盖另一侧</source>
        <translation>In beide Richtungen: die neuere Seite über die andere</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <source>删除左侧</source>
        <translation>Links löschen</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+15"/>
        <source>删除右侧</source>
        <translation>Rechts löschen</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>替换右侧</source>
        <translation>Rechts ersetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换左侧</source>
        <translation>Links ersetzen</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/core/SystemError.cpp" line="+16"/>
        <source>磁盘空间不足</source>
        <translation>Nicht genügend Speicherplatz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>目标位置只读</source>
        <translation>Das Ziel ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>没有权限</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件或文件夹不存在</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有同名的项目</source>
        <translation>Ein Element mit demselben Namen existiert bereits</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称太长</source>
        <translation>Der Name ist zu lang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>设备读写出错</source>
        <translation>Das Gerät hat einen Lese- oder Schreibfehler gemeldet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>路径中的某一项不是文件夹</source>
        <translation>Ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>这是一个文件夹</source>
        <translation>Das ist ein Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹不是空的</source>
        <translation>Der Ordner ist nicht leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件太大</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>符号链接的层级太多</source>
        <translation>Zu viele Ebenen symbolischer Links</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>打开的文件太多</source>
        <translation>Zu viele geöffnete Dateien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内存不足</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>系统错误：%1</source>
        <translation>Systemfehler: %1</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../src/ui/TextView.cpp" line="+19"/>
        <source>复制全部</source>
        <translation>Alles kopieren</translation>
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
        <translation>Details ausblenden</translation>
    </message>
</context>
<context>
    <name>ToolbarRow</name>
    <message>
        <location filename="../src/ui/ToolbarRow.cpp" line="+44"/>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>解压</source>
        <translation>Entpacken</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>解压…</source>
        <translation>Entpacken…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>测试</source>
        <translation>Testen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>信息</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>后台任务 %@%</source>
        <translation>Hintergrundaufgabe %@ %</translation>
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
        <translation>Verschieben</translation>
    </message>
    <message>
        <location line="-300"/>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>请先选择项目。</source>
        <translation>Wählen Sie zuerst Elemente aus.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>移动到：</source>
        <translation>Verschieben nach:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>复制到：</source>
        <translation>Kopieren nach:</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <source>移动 %Ln 个项目到：</source>
        <translation>
            <numerusform>%Ln Element verschieben nach:</numerusform>
            <numerusform>%Ln Elemente verschieben nach:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>复制 %Ln 个项目到：</source>
        <translation>
            <numerusform>%Ln Element kopieren nach:</numerusform>
            <numerusform>%Ln Elemente kopieren nach:</numerusform>
        </translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+290"/>
        <source>不能从压缩包中移动，已改为复制（解压）。</source>
        <translation>Elemente können nicht aus einem Archiv verschoben werden; sie werden stattdessen kopiert (entpackt).</translation>
    </message>
    <message>
        <location line="-230"/>
        <location line="+6"/>
        <source>解压失败</source>
        <translation>Entpacken fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>正在解压</source>
        <translation>Wird entpackt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>解压未全部完成</source>
        <translation>Entpacken nicht vollständig abgeschlossen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>只能复制普通文件、文件夹和符号链接。</source>
        <translation> Nur reguläre Dateien, Ordner und symbolische Verknüpfungen können kopiert werden.</translation>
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
        <translation>Der Zielordner liegt innerhalb des Ordners selbst.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%@：目标位置的「%@」就是它自己或包含它，不能替换。</source>
        <translation>%@: „%@“ am Ziel ist das Element selbst oder enthält es und kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>确认文件替换</source>
        <translation>Ersetzen der Datei bestätigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>目标位置已存在「%@」，要替换吗？</source>
        <translation>Am Ziel existiert bereits „%@“. Ersetzen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全是</source>
        <translation>Ja für alle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全否</source>
        <translation>Nein für alle</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+164"/>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>这些项目已完成：</source>
        <translation>Diese Elemente wurden abgeschlossen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部分项目失败</source>
        <translation>Einige Elemente sind fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>未能把原有项目移到废纸篓，没有替换。</source>
        <translation>Das vorhandene Element konnte nicht in den Papierkorb verschoben werden und wurde daher nicht ersetzt. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%@：%@（新内容在「%@」）</source>
        <translation>%@: %@ (der neue Inhalt liegt in „%@“)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>正在移动</source>
        <translation>Wird verschoben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>正在复制</source>
        <translation>Wird kopiert</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>复制还是移动？</source>
        <translation>Kopieren oder verschieben?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>把 %Ln 个项目放到「%@」：</source>
        <translation>
            <numerusform>%Ln Element nach „%@“ legen:</numerusform>
            <numerusform>%Ln Elemente nach „%@“ legen:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到这里</source>
        <translation>Hierher kopieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>移动到这里</source>
        <translation>Hierher verschieben</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <location filename="../src/platform/Trash.cpp" line="+158"/>
        <source>无法创建废纸篓文件夹 %1</source>
        <translation>Der Papierkorb-Ordner %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>「%1」所在的磁盘上没有可用的废纸篓</source>
        <translation>Der Datenträger mit „%1“ hat keinen nutzbaren Papierkorb</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>废纸篓中同名的项目太多</source>
        <translation>Zu viele gleichnamige Elemente im Papierkorb</translation>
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
        <translation>Datei aufteilen</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>请选择一个文件。</source>
        <translation>Wählen Sie eine Datei aus.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只能分割普通文件。</source>
        <translation> Nur reguläre Dateien können aufgeteilt werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>分卷大小（如 10M、100M、650M、4092M）：</source>
        <translation>Teilgröße (z. B. 10M, 100M, 650M, 4092M):</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>分割到：</source>
        <translation>Aufteilen nach:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>正在分割</source>
        <translation>Wird aufgeteilt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>分割完成</source>
        <translation>Aufteilen abgeschlossen</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>已分割为 %Ln 个文件。</source>
        <translation>
            <numerusform>In %Ln Datei aufgeteilt.</numerusform>
            <numerusform>In %Ln Dateien aufgeteilt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>分割失败</source>
        <translation>Aufteilen fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+19"/>
        <source>合并文件</source>
        <translation>Dateien zusammenfügen</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>请选择第一个分卷文件（如 xxx.001）。</source>
        <translation>Wählen Sie die erste Teildatei aus (z. B. xxx.001).</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+6"/>
        <location line="+14"/>
        <location line="+26"/>
        <source>合并失败</source>
        <translation>Zusammenfügen fehlgeschlagen</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>找不到分卷「%@」，没有合并。</source>
        <translation>Der Teil „%@“ wurde nicht gefunden; nichts wurde zusammengefügt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只能合并普通文件。</source>
        <translation> Nur reguläre Dateien können zusammengefügt werden.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>合并 %Ln 个分卷到：</source>
        <translation>
            <numerusform>%Ln Teil zusammenfügen nach:</numerusform>
            <numerusform>%Ln Teile zusammenfügen nach:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>文件已存在</source>
        <translation>Datei existiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%@
要覆盖吗？</source>
        <translation>%@
Überschreiben?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>覆盖</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在合并</source>
        <translation>Wird zusammengefügt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>合并完成</source>
        <translation>Zusammenfügen abgeschlossen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>已合并 %Ln 个分卷：
%1</source>
        <translation>
            <numerusform>%Ln Teil zusammengefügt:
%1</numerusform>
            <numerusform>%Ln Teile zusammengefügt:
%1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+5"/>
        <source>对比</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>请选中两个文件（同一栏选两个，或两栏各选一个）。</source>
        <translation>Wählen Sie zwei Dateien aus (zwei in einem Bereich oder je eine in jedem Bereich).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有找到比较工具（请安装 meld、kdiff3 或 kompare）。</source>
        <translation>Kein Vergleichsprogramm gefunden (installieren Sie meld, kdiff3 oder kompare).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>（此压缩包没有注释）</source>
        <translation>(Dieses Archiv hat keinen Kommentar.)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

说明：7zz 命令行不支持写入注释，这里只能查看。</source>
        <translation>

Hinweis: Die Befehlszeile von 7zz kann keine Kommentare schreiben; sie können hier nur angezeigt werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>注释 - %@</source>
        <translation>Kommentar – %@</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>注释</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先打开或选中一个压缩包。</source>
        <translation>Öffnen Sie zuerst ein Archiv oder wählen Sie eines aus.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>无法读取压缩包的注释：%@</source>
        <translation>Der Kommentar des Archivs kann nicht gelesen werden: %@</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message numerus="yes">
        <location filename="../src/core/Values.cpp" line="+26"/>
        <source>%1 字节</source>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ViewText</name>
    <message>
        <location filename="../src/core/ViewDocument.cpp" line="+233"/>
        <source>Windows-1252（西欧）</source>
        <translation>Windows-1252 (westeuropäisch)</translation>
    </message>
</context>
<context>
    <name>ViewerWidget</name>
    <message>
        <location filename="../src/ui/ViewerWidget.cpp" line="+519"/>
        <source>区分大小写</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>查找：</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>上一个</source>
        <translation>Vorheriges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>下一个</source>
        <translation>Nächstes</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>上层文件夹</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%@」是文件夹。</source>
        <translation>„%@“ ist ein Ordner.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%@」的名称不能交给文件系统或 7zz，无法查看。</source>
        <translation>Der Name von „%@“ kann weder an das Dateisystem noch an 7zz übergeben werden; es kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>「%@」的名称不能准确地交给 7zz（压缩包中有同名项目，或名称含有换行），无法查看。</source>
        <translation>Der Name von „%@“ kann nicht exakt an 7zz übergeben werden (das Archiv enthält gleichnamige Elemente, oder der Name enthält einen Zeilenumbruch); es kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」已加密。按 F3 打开查看器并输入密码。</source>
        <translation>„%@“ ist verschlüsselt. Drücken Sie F3, um den Betrachter zu öffnen und das Passwort einzugeben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有输入密码，无法查看已加密的项目。</source>
        <translation>Es wurde kein Passwort eingegeben; das verschlüsselte Element kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>无法读取「%@」：%@</source>
        <translation>„%@“ kann nicht gelesen werden: %@</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+292"/>
        <source>正在读取…</source>
        <translation>Wird gelesen…</translation>
    </message>
    <message>
        <location line="-253"/>
        <location line="+81"/>
        <source>正在读取图片…</source>
        <translation>Bild wird gelesen…</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>只显示了前 %@ MB：这个项目更大，其余部分没有读取。</source>
        <translation>Nur die ersten %@ MB werden angezeigt: Dieses Element ist größer, der Rest wurde nicht gelesen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>按 F3 打开查看器并输入密码。</source>
        <translation>Drücken Sie F3, um den Betrachter zu öffnen und das Passwort einzugeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+22"/>
        <source>无法读取「%@」。</source>
        <translation>„%@“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>无法显示图片「%@」：%@</source>
        <translation>Das Bild „%@“ kann nicht angezeigt werden: %@</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>正在查找…</source>
        <translation>Wird gesucht…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>找不到「%@」</source>
        <translation>„%@“ nicht gefunden</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>十六进制</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>自动换行</source>
        <translation>Zeilenumbruch</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <location filename="../src/ui/ViewerWindow.cpp" line="+21"/>
        <source>文件(&amp;F)</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编码(&amp;E)</source>
        <translation>&amp;Kodierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示(&amp;V)</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动换行(&amp;W)</source>
        <translation>&amp;Zeilenumbruch</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>十六进制(&amp;H)</source>
        <translation>&amp;Hexadezimal</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>查找(&amp;F)…</source>
        <translation>&amp;Suchen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找下一个(&amp;N)</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找上一个(&amp;P)</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+1"/>
        <source>查看器</source>
        <translation>Betrachter</translation>
    </message>
</context>
<context>
    <name>WorkArea</name>
    <message>
        <location filename="../src/core/WorkArea.cpp" line="+127"/>
        <source>无法创建文件夹「%@」：%@</source>
        <translation>Der Ordner „%@“ kann nicht erstellt werden: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已有同名的链接、文件或其他用户的文件夹。</source>
        <translation>Eine Verknüpfung, eine Datei oder ein Ordner eines anderen Benutzers mit diesem Namen steht im Weg.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>不是文件夹。</source>
        <translation>Kein Ordner.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>无法创建。</source>
        <translation>Kann nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>无法创建文件「%@」：%@</source>
        <translation>Die Datei „%@“ kann nicht erstellt werden: %@</translation>
    </message>
</context>
<context>
    <name>WorkExtraction</name>
    <message>
        <location filename="../src/operations/WorkExtraction.cpp" line="+98"/>
        <source>这些项目已解压，但未能以显示的名称放入临时文件夹：
%@</source>
        <translation>Diese Elemente wurden entpackt, konnten im temporären Ordner aber nicht die angezeigten Namen erhalten:
%@</translation>
    </message>
</context>
<context>
    <name>XdgAssociations</name>
    <message>
        <location filename="../src/platform/XdgAssociations.cpp" line="+167"/>
        <source>找不到 xdg-mime（xdg-utils）</source>
        <translation>xdg-mime (xdg-utils) ist nicht installiert</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>无法运行 xdg-mime：%1</source>
        <translation>xdg-mime kann nicht ausgeführt werden: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>xdg-mime 没有响应</source>
        <translation>xdg-mime hat nicht geantwortet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>xdg-mime 出错（%1）：%2</source>
        <translation>xdg-mime ist fehlgeschlagen (%1): %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Ondrale 的桌面项没有安装：请在「Ondrale」页中点「刷新服务菜单」</source>
        <translation>Der Anwendungseintrag von Ondrale ist nicht installiert: Klicken Sie im Reiter „Ondrale“ auf „Dienste aktualisieren“</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>桌面没有采用这个选择</source>
        <translation>Die Arbeitsumgebung hat diese Auswahl nicht übernommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>桌面仍用 %1 打开这种文件</source>
        <translation>Die Arbeitsumgebung öffnet diesen Typ weiterhin mit %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>没有其他应用能打开这种文件</source>
        <translation>Keine andere Anwendung öffnet diesen Typ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>没有安装 %1</source>
        <translation>%1 ist nicht installiert</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法读取 %1：%2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>无法写入 %1：%2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
</TS>
