<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="zh_CN">
<context>
    <name>AddChoices</name>
    <message>
        <location filename="../src/options/AddChoices.cpp" line="+58"/>
        <source>仅存储</source>
        <translation>僅儲存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极速压缩</source>
        <translation>最快壓縮</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>快速压缩</source>
        <translation>快速壓縮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>标准压缩</source>
        <translation>標準壓縮</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>最大压缩</source>
        <translation>最大壓縮</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极限压缩</source>
        <translation>極限壓縮</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>添加并替换文件</source>
        <translation>新增並取代檔案</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>更新并添加文件</source>
        <translation>更新並新增檔案</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>只刷新已存在的文件</source>
        <translation>只更新已存在的檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步压缩包内容</source>
        <translation>同步壓縮檔內容</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>相对路径</source>
        <translation>相對路徑</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>完整路径</source>
        <translation>完整路徑</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>绝对路径</source>
        <translation>絕對路徑</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>约 </source>
        <translation>約 </translation>
    </message>
</context>
<context>
    <name>AddDialog</name>
    <message>
        <location filename="../src/ui/AddDialog.cpp" line="+72"/>
        <location line="+8"/>
        <source>添加到压缩包</source>
        <translation>加入壓縮檔</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包：</source>
        <translation>壓縮檔：</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>gzip/bzip2/xz 只能压缩单个文件，请先打包成 tar。</source>
        <translation>gzip/bzip2/xz 只能壓縮單一檔案，請先封裝成 tar。</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>压缩格式：</source>
        <translation>壓縮格式：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩等级：</source>
        <translation>壓縮等級：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>压缩方法：</source>
        <translation>壓縮方式：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>字典大小：</source>
        <translation>字典大小：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>单词大小：</source>
        <translation>字組大小：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>固实数据大小：</source>
        <translation>固實區塊大小：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU 线程数：</source>
        <translation>CPU 執行緒數：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>压缩所需内存：</source>
        <translation>壓縮所需記憶體：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压所需内存：</source>
        <translation>解壓縮所需記憶體：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>不分卷</source>
        <translation>不分割</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>预设</source>
        <translation>預設</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>分卷大小：</source>
        <translation>分割大小：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>如 -mf=off</source>
        <translation>例如 -mf=off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>参数：</source>
        <translation>參數：</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>更新方式：</source>
        <translation>更新方式：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>路径模式：</source>
        <translation>路徑模式：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>创建自释放程序（macOS 不支持）</source>
        <translation>建立自解壓縮檔（此處不支援）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩后删除源文件（移到废纸篓）</source>
        <translation>壓縮後刪除原始檔案（移到垃圾桶）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>跟随符号链接（存入链接指向的文件）</source>
        <translation>跟隨符號連結（存入連結指向的檔案）</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>加密</source>
        <translation>加密</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>输入密码：</source>
        <translation>輸入密碼：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重新输入：</source>
        <translation>再次輸入：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示密码</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>加密方法：</source>
        <translation>加密方式：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>加密文件名</source>
        <translation>加密檔名</translation>
    </message>
    <message numerus="yes">
        <location line="+27"/>
        <source>将添加 %Ln 个项目</source>
        <translation>
            <numerusform>將加入 %Ln 個項目</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>确定</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>AddFlow</name>
    <message>
        <location filename="../src/operations/AddFlow.cpp" line="+157"/>
        <source>密码不一致</source>
        <translation>密碼不一致</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>两次输入的密码不同。</source>
        <translation>兩次輸入的密碼不同。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>参数无效</source>
        <translation>參數無效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”不是开关。参数须以“-”开头，用空格分隔。</source>
        <translation>「%@」不是開關。參數須以「-」開頭，並以空格分隔。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>密码无效</source>
        <translation>密碼無效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>zip 加密只能使用 ASCII 字符（英文字母、数字和符号）的密码。请换一个密码，或改用 7z 格式。</source>
        <translation>zip 加密只能使用 ASCII 字元（英文字母、數字和符號）的密碼。請換一個密碼，或改用 7z 格式。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>压缩包已存在</source>
        <translation>壓縮檔已存在</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”已存在。压缩的 tar 包只能新建，不能再往里添加文件。请换一个名称。</source>
        <translation>「%@」已存在。壓縮的 tar 檔只能新建，無法再加入檔案。請換一個名稱。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>不能添加到自身</source>
        <translation>不能加入到自身</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包“%@”是要添加的项目之一，或在其中。请换一个名称或位置。</source>
        <translation>壓縮檔「%@」是要加入的項目之一，或位於其中。請換一個名稱或位置。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>不能压缩符号链接</source>
        <translation>不能壓縮符號連結</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”是符号链接。gzip、bzip2 和 xz 只能压缩文件的内容，不能保存链接本身。请改用 tar 或 7z 等格式，或勾选“跟随符号链接”以压缩它指向的文件。</source>
        <translation>「%@」是符號連結。gzip、bzip2 和 xz 只能壓縮檔案的內容，不能保存連結本身。請改用 tar 或 7z 等格式，或勾選「跟隨符號連結」以壓縮它指向的檔案。</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../src/operations/ItemsFlow.cpp" line="+321"/>
        <source>正在压缩 %@</source>
        <translation>正在壓縮 %@</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>正在测试 %@</source>
        <translation>正在測試 %@</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>压缩包检查失败</source>
        <translation>壓縮檔檢查失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新压缩包没有通过测试，源文件没有删除。</source>
        <translation>新壓縮檔未通過測試，原始檔案沒有刪除。</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+10"/>
        <source>添加</source>
        <translation>加入</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>当前在压缩包内。请把文件拖进来，或在另一栏选中文件后按 F5。</source>
        <translation>目前位於壓縮檔內。請將檔案拖曳進來，或在另一欄選取檔案後按 F5。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>请先选择要压缩的文件或文件夹。</source>
        <translation>請先選取要壓縮的檔案或資料夾。</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+15"/>
        <source>添加失败</source>
        <translation>加入失敗</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%@：%@</source>
        <translation>%@：%@</translation>
    </message>
</context>
<context>
    <name>AddOptions</name>
    <message>
        <location filename="../src/options/AddOptions.cpp" line="+9"/>
        <source>自动</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>非固实</source>
        <translation>非固實</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>固实</source>
        <translation>固實</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <location filename="../src/ui/AddressBar.cpp" line="+30"/>
        <source>上一级 (⌫)</source>
        <translation>上一層 (⌫)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>文件夹历史</source>
        <translation>資料夾歷史</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>地址</source>
        <translation>位址</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>筛选</source>
        <translation>篩選</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>只显示名称含有此文字的项目；可用 * 和 ?。Esc 清除。</source>
        <translation>只顯示名稱含有此文字的項目；可用 * 和 ?。Esc 清除。</translation>
    </message>
</context>
<context>
    <name>AppMenus</name>
    <message>
        <location filename="../src/ui/AppMenus.cpp" line="+92"/>
        <source>文件(&amp;F)</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑(&amp;E)</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示(&amp;V)</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前往(&amp;G)</source>
        <translation>前往(&amp;G)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>窗口(&amp;W)</source>
        <translation>視窗(&amp;W)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>性能基准测试(&amp;B)</source>
        <translation>效能基準測試(&amp;B)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>帮助(&amp;H)</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>新建文件夹(&amp;N)</source>
        <translation>新增資料夾(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件(&amp;W)</source>
        <translation>新增檔案(&amp;W)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>打开(&amp;O)</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打开压缩包(&amp;R)…</source>
        <translation>開啟壓縮檔(&amp;R)…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>在压缩包内浏览(&amp;B)</source>
        <translation>在壓縮檔內瀏覽(&amp;B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用默认应用打开(&amp;D)</source>
        <translation>以預設應用程式開啟(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查看(&amp;F)</source>
        <translation>檢視(&amp;F)</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>快速查看(&amp;Y)</source>
        <translation>快速檢視(&amp;Y)</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>添加到压缩包(&amp;A)…</source>
        <translation>加入壓縮檔(&amp;A)…</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>标签页(&amp;T)</source>
        <translation>分頁(&amp;T)</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>解压(&amp;X)…</source>
        <translation>解壓縮(&amp;X)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>测试压缩包(&amp;T)</source>
        <translation>測試壓縮檔(&amp;T)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示简介(&amp;I)</source>
        <translation>顯示資訊(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重命名(&amp;E)</source>
        <translation>重新命名(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>批量重命名(&amp;U)…</source>
        <translation>批次重新命名(&amp;U)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>撤销上次重命名(&amp;Z)</source>
        <translation>復原上次重新命名(&amp;Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到(&amp;C)…</source>
        <translation>複製到(&amp;C)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>移动到(&amp;V)…</source>
        <translation>移動到(&amp;V)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>移到废纸篓(&amp;H)</source>
        <translation>移到垃圾桶(&amp;H)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>永久删除(&amp;L)…</source>
        <translation>永久刪除(&amp;L)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>校验和(&amp;K)</source>
        <translation>檢查碼(&amp;K)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>全部算法(&amp;A)</source>
        <translation>全部演算法(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>分割文件(&amp;S)…</source>
        <translation>分割檔案(&amp;S)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>合并文件(&amp;G)…</source>
        <translation>合併檔案(&amp;G)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>比较文件(&amp;P)</source>
        <translation>比較檔案(&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包注释(&amp;M)…</source>
        <translation>壓縮檔註解(&amp;M)…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>退出 Ondrale(&amp;Q)</source>
        <translation>結束 Ondrale(&amp;Q)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>剪切(&amp;T)</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>拷贝(&amp;C)</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>粘贴(&amp;P)</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>全选(&amp;A)</source>
        <translation>全選(&amp;A)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消全选(&amp;N)</source>
        <translation>取消全選(&amp;N)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>反向选择(&amp;I)</source>
        <translation>反向選取(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按名称选择(&amp;S)…</source>
        <translation>依名稱選取(&amp;S)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按名称取消选择(&amp;D)…</source>
        <translation>依名稱取消選取(&amp;D)…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>筛选(&amp;F)</source>
        <translation>篩選(&amp;F)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>设置(&amp;E)…</source>
        <translation>設定(&amp;E)…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>为图标(&amp;I)</source>
        <translation>圖示(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为小图标(&amp;M)</source>
        <translation>小圖示(&amp;M)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为列表(&amp;L)</source>
        <translation>清單(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为详细信息(&amp;D)</source>
        <translation>詳細資料(&amp;D)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>排序方式(&amp;O)</source>
        <translation>排序方式(&amp;O)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称(&amp;N)</source>
        <translation>名稱(&amp;N)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>种类(&amp;K)</source>
        <translation>種類(&amp;K)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>修改日期(&amp;M)</source>
        <translation>修改日期(&amp;M)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>大小(&amp;S)</source>
        <translation>大小(&amp;S)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>交换两栏(&amp;W)</source>
        <translation>交換兩欄(&amp;W)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>隐藏双栏(&amp;U)</source>
        <translation>隱藏雙欄(&amp;U)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示双栏(&amp;U)</source>
        <translation>顯示雙欄(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>隐藏功能键栏(&amp;K)</source>
        <translation>隱藏功能鍵列(&amp;K)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示功能键栏(&amp;K)</source>
        <translation>顯示功能鍵列(&amp;K)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>隐藏隐藏文件(&amp;H)</source>
        <translation>不顯示隱藏檔案(&amp;H)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示隐藏文件(&amp;H)</source>
        <translation>顯示隱藏檔案(&amp;H)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>刷新(&amp;R)</source>
        <translation>重新整理(&amp;R)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>新建标签页(&amp;N)</source>
        <translation>新增分頁(&amp;N)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭标签页(&amp;C)</source>
        <translation>關閉分頁(&amp;C)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>下一个标签页(&amp;X)</source>
        <translation>下一個分頁(&amp;X)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>上一个标签页(&amp;P)</source>
        <translation>上一個分頁(&amp;P)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只有一个标签页时隐藏标签栏(&amp;H)</source>
        <translation>只有一個分頁時隱藏分頁列(&amp;H)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>后退(&amp;B)</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>前进(&amp;F)</source>
        <translation>前進(&amp;F)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>上层文件夹(&amp;E)</source>
        <translation>上層資料夾(&amp;E)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>输入地址(&amp;I)</source>
        <translation>輸入位址(&amp;I)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>个人(&amp;H)</source>
        <translation>個人資料夾(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>桌面(&amp;D)</source>
        <translation>桌面(&amp;D)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>下载(&amp;L)</source>
        <translation>下載(&amp;L)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>根目录(&amp;R)</source>
        <translation>根目錄(&amp;R)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>最近使用的文件夹(&amp;C)</source>
        <translation>最近使用的資料夾(&amp;C)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>前往文件夹(&amp;G)…</source>
        <translation>前往資料夾(&amp;G)…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>前往文件夹</source>
        <translation>前往資料夾</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入路径：</source>
        <translation>輸入路徑：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>搜索(&amp;S)…</source>
        <translation>搜尋(&amp;S)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>比较文件夹(&amp;O)…</source>
        <translation>比較資料夾(&amp;O)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>添加到收藏夹(&amp;A)</source>
        <translation>加入我的最愛(&amp;A)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>收藏位置 &amp;%@</source>
        <translation>我的最愛 &amp;%@</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>键盘快捷键(&amp;K)</source>
        <translation>鍵盤快速鍵(&amp;K)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>键盘快捷键</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>关于 Ondrale(&amp;A)</source>
        <translation>關於 Ondrale(&amp;A)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SHORTCUT_HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>文件列表中</source>
        <translation>檔案清單中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜单</source>
        <translation>選單</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按 Esc 关闭此窗口。</source>
        <translation>按 Esc 關閉此視窗。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>版本 %@</source>
        <translation>版本 %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ondrale</source>
        <translation>Ondrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linux 压缩/解压文件管理器</source>
        <translation>Linux 壓縮檔與檔案管理員</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>压缩引擎：</source>
        <translation>壓縮引擎：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7-Zip 的许可证随 7zip 软件包安装在 /usr/share/doc/7zip/；源代码见 https://www.7-zip.org/。</source>
        <translation>7-Zip 的授權條款隨 7zip 套件安裝於 /usr/share/doc/7zip/；原始碼請見 https://www.7-zip.org/。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>关于 Ondrale</source>
        <translation>關於 Ondrale</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <location filename="../src/operations/AppModel.cpp" line="+846"/>
        <source>选择</source>
        <translation>選取</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消选择</source>
        <translation>取消選取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>通配符（如 *.txt）：</source>
        <translation>萬用字元（例如 *.txt）：</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>文件夹历史</source>
        <translation>資料夾歷史</translation>
    </message>
    <message>
        <location line="-166"/>
        <location line="+166"/>
        <source>打开</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location line="-776"/>
        <source>正在更新 %@</source>
        <translation>正在更新 %@</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>请稍候</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>已有工作正在進行。</translation>
    </message>
    <message>
        <location line="+586"/>
        <source>没有应用程序能打开「%@」。</source>
        <translation>沒有應用程式能開啟「%@」。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>也没有安装声明能打开这种文件的应用程序。</source>
        <translation>也沒有安裝宣告能開啟這種檔案的應用程式。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>无法打开</source>
        <translation>無法開啟</translation>
    </message>
    <message>
        <source>未能启动「%@」。</source>
        <translation type="vanished">無法啟動「%@」。</translation>
    </message>
    <message>
        <location line="-613"/>
        <location line="+836"/>
        <source>不能修改</source>
        <translation>無法修改</translation>
    </message>
    <message>
        <source>「%@」是压缩的 tar 包，只能整体读取，不能在其中添加、删除或重命名项目。请解压后修改，再重新压缩。</source>
        <translation type="vanished">「%@」是壓縮的 tar 檔，只能整體讀取，無法在其中新增、刪除或重新命名項目。請解壓縮後修改，再重新壓縮。</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>解压</source>
        <translation>解壓縮</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包文件。</source>
        <translation>請先選取壓縮檔。</translation>
    </message>
    <message>
        <source>不能修改压缩包内的压缩包。</source>
        <translation type="vanished">無法修改壓縮檔內的壓縮檔。</translation>
    </message>
    <message>
        <source>「%@」只能浏览、解压和测试，改动无法写回它所在的压缩包。</source>
        <translation type="vanished">「%@」只能瀏覽、解壓縮和測試，變更無法寫回它所在的壓縮檔。</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%@：%@</source>
        <translation>%@：%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>未能移到废纸篓</source>
        <translation>無法移到垃圾桶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些项目没有移动，仍在原处：</source>
        <translation>這些項目沒有移動，仍在原處：</translation>
    </message>
</context>
<context>
    <name>ArchiveRewrite</name>
    <message>
        <location line="-941"/>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="+829"/>
        <source>「%@」的路径不能用来放回压缩包。</source>
        <translation>「%@」的路徑不能用來放回壓縮檔。</translation>
    </message>
    <message>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="-555"/>
        <source>7zz 只能读取「%@」这种格式，不能写入，所以改动无法保存到其中。</source>
        <translation>7zz 只能讀取「%@」這種格式，不能寫入，所以改動無法儲存到其中。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>「%@」不是完好的 ar 归档。</source>
        <translation>「%@」不是完好的 ar 封存檔。</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>「%@」中没有「%@」。</source>
        <translation>「%@」中沒有「%@」。</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%@ 以退出码 %@ 结束。</source>
        <translation>%@ 以結束代碼 %@ 結束。</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>「%@」是 %@ 压缩的 tar 包。7zz 不能写入这种压缩，也没有找到能写入它的程序，所以无法改动它。</source>
        <translation>「%@」是 %@ 壓縮的 tar 包。7zz 不能寫入這種壓縮，也沒有找到能寫入它的程式，所以無法改動它。</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>压缩包「%@」没有改变。</source>
        <translation>壓縮檔「%@」沒有改變。</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>磁盘空间不足：改写「%@」约需 %@，「%@」所在的磁盘只有 %@ 可用。</source>
        <translation>磁碟空間不足：改寫「%@」約需 %@，「%@」所在的磁碟只有 %@ 可用。</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>新的「%@」没有通过测试。</source>
        <translation>新的「%@」沒有通過測試。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>7zz 没有把「%@」解压成一个 tar 文件。</source>
        <translation>7zz 沒有把「%@」解壓成一個 tar 檔案。</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>改写期间「%@」被其他程序改动了。为了不覆盖那些改动，改写已放弃。</source>
        <translation>改寫期間「%@」被其他程式改動了。為了不覆蓋那些改動，改寫已放棄。</translation>
    </message>
</context>
<context>
    <name>AssocView</name>
    <message>
        <location filename="../src/ui/AssocView.cpp" line="+108"/>
        <source>用 Ondrale 打开以下类型的文件（双击打开）：</source>
        <translation>以 Ondrale 開啟下列類型的檔案（按兩下時）：</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>全部选中</source>
        <translation>全部選取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部取消</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>刷新</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>取消关联会把该类型交还给系统「归档实用工具」。macOS 可能会弹窗请你确认。</source>
        <translation>取消關聯會把該類型交還給先前開啟它的應用程式；若沒有，則交給桌面的壓縮檔工具。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>.%@：%@</source>
        <translation>.%@：%@</translation>
    </message>
</context>
<context>
    <name>BenchmarkView</name>
    <message>
        <location filename="../src/ui/BenchmarkView.cpp" line="+57"/>
        <source>基准测试完成。</source>
        <translation>基準測試完成。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>基准测试完成：总评分 %1 MIPS。</source>
        <translation>基準測試完成：總評分 %1 MIPS。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>基准测试完成：总评分 %1 MIPS（压缩 %2 MIPS，解压 %3 MIPS）。</source>
        <translation>基準測試完成：總評分 %1 MIPS（壓縮 %2 MIPS，解壓縮 %3 MIPS）。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>重新开始</source>
        <translation>重新開始</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>字典大小：</source>
        <translation>字典大小：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU 线程数：</source>
        <translation>CPU 執行緒數：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rating（MIPS）越高越好。</source>
        <translation>Rating（MIPS）越高越好。</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>基准测试已停止。</source>
        <translation>基準測試已停止。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>基准测试没有完成。</source>
        <translation>基準測試沒有完成。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>性能基准测试</source>
        <translation>效能基準測試</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <location filename="../src/ui/CompareDialog.cpp" line="+56"/>
        <source>删除左侧</source>
        <translation>刪除左側</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除右侧</source>
        <translation>刪除右側</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>不同（文件与文件夹）</source>
        <translation>不同（檔案與資料夾）</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>名称</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧大小</source>
        <translation>左側大小</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧修改时间</source>
        <translation>左側修改時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>比较</source>
        <translation>比較</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+83"/>
        <source>操作</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>右侧大小</source>
        <translation>右側大小</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右侧修改时间</source>
        <translation>右側修改時間</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>不同步</source>
        <translation>不同步</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>连同其中的 %Ln 个项目</source>
        <translation>
            <numerusform>連同其中的 %Ln 個項目</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>项目</source>
        <translation>項目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>复制的数据</source>
        <translation>複製的資料</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>说明</source>
        <translation>說明</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>复制到%@（%@）：%@，共 %@</source>
        <translation>複製到%@（%@）：%@，共 %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>左侧</source>
        <translation>左側</translation>
    </message>
    <message numerus="yes">
        <location line="-2"/>
        <location line="+6"/>
        <source>%Ln 个项目</source>
        <translation>
            <numerusform>%Ln 個項目</numerusform>
        </translation>
    </message>
    <message>
        <location line="-3"/>
        <source>右侧</source>
        <translation>右側</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>（从压缩包中删除）</source>
        <translation>（從壓縮檔中刪除）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>（移到废纸篓）</source>
        <translation>（移到垃圾桶）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除左侧：%@</source>
        <translation>刪除左側：%@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除右侧：%@</source>
        <translation>刪除右側：%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>被替换的文件先移到废纸篓（压缩包中的由 7-Zip 替换）；删除在所有复制完成之后进行。</source>
        <translation>被取代的檔案先移到垃圾桶（壓縮檔中的由 7-Zip 取代）；刪除在所有複製完成之後進行。</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln 个项目不能同步（已标出原因），不会处理。</source>
        <translation>
            <numerusform>%Ln 個項目不能同步（已標出原因），不會處理。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>没有要同步的项目。</source>
        <translation>沒有要同步的項目。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>比较文件夹</source>
        <translation>比較資料夾</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>左侧：%@</source>
        <translation>左側：%@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>右侧：%@</source>
        <translation>右側：%@</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>按名称</source>
        <translation>依名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按大小和修改时间</source>
        <translation>依大小和修改時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按内容</source>
        <translation>依內容</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>包括子文件夹</source>
        <translation>包括子資料夾</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>重新比较</source>
        <translation>重新比較</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>比较方式：</source>
        <translation>比較方式：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>显示：</source>
        <translation>顯示：</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>全部设为</source>
        <translation>全部設為</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>为当前显示的所有项目选择同一种操作。</source>
        <translation>為目前顯示的所有項目選擇同一種操作。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>同步…</source>
        <translation>同步…</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+14"/>
        <source>正在比较…</source>
        <translation>正在比較…</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%@ (%@)</source>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>比较已停止。</source>
        <translation>比較已停止。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>重新比较的结果：</source>
        <translation>重新比較的結果：</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>同步预览</source>
        <translation>同步預覽</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>开始同步</source>
        <translation>開始同步</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>正在同步…</source>
        <translation>正在同步…</translation>
    </message>
</context>
<context>
    <name>CompareFlow</name>
    <message>
        <location filename="../src/operations/CompareFlow.cpp" line="+68"/>
        <source>%@：目标文件夹已不存在。</source>
        <translation>%@：目標資料夾已不存在。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%@：比较之后目标位置出现了同名项目，没有替换。</source>
        <translation>%@：比較之後目標位置出現了同名項目，沒有取代。</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+13"/>
        <location line="+457"/>
        <source>%@：%@</source>
        <translation>%@：%@</translation>
    </message>
    <message>
        <location line="-456"/>
        <source>未能把原有项目移到废纸篓，没有替换。</source>
        <translation>無法將原有項目移到垃圾桶，沒有取代。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%@：%@（新内容在「%@」）</source>
        <translation>%@：%@（新內容在「%@」）</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+22"/>
        <source>比较文件夹</source>
        <translation>比較資料夾</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>请先显示双栏：比较的是左右两栏显示的位置。</source>
        <translation>請先顯示雙欄：比較的是左右兩欄顯示的位置。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>「%@」和「%@」是同一个位置，或一个在另一个之内，不能比较。</source>
        <translation>「%@」和「%@」是同一個位置，或一個在另一個之內，不能比較。</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>同步</source>
        <translation>同步</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>没有要同步的项目。</source>
        <translation>沒有要同步的項目。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请稍候</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>已有工作正在進行。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>同步未全部完成</source>
        <translation>同步未全部完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步已取消，之后的步骤都没有进行。</source>
        <translation>同步已取消，之後的步驟都沒有進行。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步未全部完成：出错的步骤之后（包括删除）都没有进行。</source>
        <translation>同步未全部完成：出錯的步驟之後（包括刪除）都沒有進行。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步已完成。</source>
        <translation>同步已完成。</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>正在清理</source>
        <translation>正在清理</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>正在解压</source>
        <translation>正在解壓縮</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>正在复制</source>
        <translation>正在複製</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>正在准备添加</source>
        <translation>正在準備加入</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>正在添加到压缩包</source>
        <translation>正在加入壓縮檔</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在从压缩包删除</source>
        <translation>正在從壓縮檔刪除</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>正在移到废纸篓</source>
        <translation>正在移到垃圾桶</translation>
    </message>
</context>
<context>
    <name>Comparer</name>
    <message>
        <location filename="../src/operations/Comparison.cpp" line="+265"/>
        <source>名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>名稱不是有效的 UTF-8 文字，無法用路徑指明它。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>它不是普通文件、文件夹或符号链接。</source>
        <translation>它不是一般檔案、資料夾或符號連結。</translation>
    </message>
    <message>
        <location line="+208"/>
        <location line="+156"/>
        <source>7-Zip 列出这个成员的名称与存储的不同（名称含有换行符，或以旧编码存储且首尾有空白），无法单独指明它。</source>
        <translation>7-Zip 列出這個成員的名稱與儲存的不同（名稱含有換行符號，或以舊編碼儲存且首尾有空白），無法單獨指明它。</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>无法读取「%@」：%@</source>
        <translation>無法讀取「%@」：%@</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>「%@」需要密码，请先在栏中打开它。</source>
        <translation>「%@」需要密碼，請先在欄中開啟它。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无法列出「%@」的内容：%@</source>
        <translation>無法列出「%@」的內容：%@</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包中没有文件夹「%@」。</source>
        <translation>壓縮檔中沒有資料夾「%@」。</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>仅在左侧</source>
        <translation>僅在左側</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>仅在右侧</source>
        <translation>僅在右側</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧较新</source>
        <translation>左側較新</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右侧较新</source>
        <translation>右側較新</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>不同</source>
        <translation>不同</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>相同</source>
        <translation>相同</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>只按名称比较：两侧都有的项目视为相同。</source>
        <translation>只依名稱比較：兩側都有的項目視為相同。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按大小和修改时间比较。</source>
        <translation>依大小和修改時間比較。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>按内容比较：大小和 CRC32 校验和相同的文件视为相同，内容不同时再看修改时间。</source>
        <translation>依內容比較：大小和 CRC32 校驗和相同的檔案視為相同，內容不同時再看修改時間。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>时间精确到秒。</source>
        <translation>時間精確到秒。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包的列表只给出分钟，时间相差不到一分钟视为相同。</source>
        <translation>壓縮檔的清單只給出分鐘，時間相差不到一分鐘視為相同。</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>时间相差不超过 %n 秒视为相同：压缩包记录的时间只精确到 %n 秒。</source>
        <translation>
            <numerusform>時間相差不超過 %n 秒視為相同：壓縮檔記錄的時間只精確到 %n 秒。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n 个项目无法读取，未能比较。</source>
        <translation>
            <numerusform>%n 個項目無法讀取，未能比較。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopPlatform</name>
    <message>
        <location filename="../src/platform/DesktopPlatform.cpp" line="+108"/>
        <source>没有安装应用「%@」。</source>
        <translation>沒有安裝應用程式「%@」。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法从「%@」的描述中得到可运行的命令。</source>
        <translation>無法從「%@」的描述中取得可執行的命令。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法启动「%@」。</source>
        <translation>無法啟動「%@」。</translation>
    </message>
</context>
<context>
    <name>EditFlow</name>
    <message>
        <location filename="../src/operations/EditFlow.cpp" line="+33"/>
        <source>编辑</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择要编辑的文件。</source>
        <translation>請先選取要編輯的檔案。</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+7"/>
        <source>无法编辑</source>
        <translation>無法編輯</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>没有应用能打开「%@」这类文件（%@）。</source>
        <translation>沒有應用程式能開啟「%@」這類檔案（%@）。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%@」没有打开。</source>
        <translation>「%@」沒有開啟。</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <location filename="../src/core/EngineProcess.cpp" line="+196"/>
        <source>无法启动 7zz。</source>
        <translation>無法啟動 7zz。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>找不到 7zz：%@</source>
        <translation>找不到 7zz：%@</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+26"/>
        <source>无法运行 7zz：%@</source>
        <translation>無法執行 7zz：%@</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>「%@」不是普通文件（可能是命名管道或设备），7-Zip 不能读取它。</source>
        <translation>「%@」不是一般檔案（可能是具名管道或裝置），7-Zip 無法讀取它。</translation>
    </message>
    <message>
        <source>此系统上不能以数据流方式读取压缩包。</source>
        <translation type="vanished">此系統無法以資料流方式讀取壓縮檔。</translation>
    </message>
</context>
<context>
    <name>EngineErrors</name>
    <message>
        <location filename="../src/core/EngineErrors.cpp" line="+527"/>
        <source>「%1」的数据已损坏（校验和不符）。</source>
        <translation>「%1」的資料已損壞（校驗和不符）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据已损坏。</source>
        <translation>「%1」的資料已損壞。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」无法解开：密码不对，或数据已损坏。</source>
        <translation>「%1」無法解開：密碼不對，或資料已損壞。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的密码不对。</source>
        <translation>「%1」的密碼不對。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开「%1」：密码不对，或压缩包已损坏。</source>
        <translation>無法開啟「%1」：密碼不對，或壓縮檔已損壞。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」使用了 7zz 不支持的压缩方法。</source>
        <translation>「%1」使用了 7zz 不支援的壓縮方法。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」使用了 7zz 不支持的功能。</source>
        <translation>「%1」使用了 7zz 不支援的功能。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的文件头已损坏。</source>
        <translation>「%1」的檔頭已損壞。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」不是压缩包，或者是 7zz 不认识的格式。</source>
        <translation>「%1」不是壓縮檔，或者是 7zz 不認識的格式。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」不是有效的 %2 压缩包。</source>
        <translation>「%1」不是有效的 %2 壓縮檔。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」已损坏，无法作为 %2 压缩包打开。</source>
        <translation>「%1」已損壞，無法作為 %2 壓縮檔開啟。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%1」所在的分卷不全：缺少后面的分卷，或某一卷不完整。</source>
        <translation>「%1」所在的分卷不全：缺少後面的分卷，或某一卷不完整。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%1」不完整：数据提前结束。</source>
        <translation>「%1」不完整：資料提前結束。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>缺少分卷「%1」。</source>
        <translation>缺少分卷「%1」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开分卷「%1」。</source>
        <translation>無法開啟分卷「%1」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据不在这些分卷中：可能缺少分卷。</source>
        <translation>「%1」的資料不在這些分卷中：可能缺少分卷。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」缺少开头的部分：它可能是分卷压缩包中后面的一卷。</source>
        <translation>「%1」缺少開頭的部分：它可能是分卷壓縮檔中後面的一卷。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法确认「%1」从哪里开始：前面可能缺少数据。</source>
        <translation>無法確認「%1」從哪裡開始：前面可能缺少資料。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据之后还有多余的内容。</source>
        <translation>「%1」的資料之後還有多餘的內容。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」中的压缩包前面还有其他数据。</source>
        <translation>「%1」中的壓縮檔前面還有其他資料。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>链接「%1」指向「%2」，会写到解压位置之外，已跳过。</source>
        <translation>連結「%1」指向「%2」，會寫到解壓縮位置之外，已略過。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>链接「%1」（指向「%2」）要经由另一个链接写入，可能写到解压位置之外，已跳过。</source>
        <translation>連結「%1」（指向「%2」）要經由另一個連結寫入，可能寫到解壓縮位置之外，已略過。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%1」是指向符号链接的硬链接，已跳过。</source>
        <translation>「%1」是指向符號連結的硬連結，已略過。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法写入「%1」。</source>
        <translation>無法寫入「%1」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建文件夹「%1」。</source>
        <translation>無法建立資料夾「%1」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建目标文件夹「%1」。</source>
        <translation>無法建立目標資料夾「%1」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法替换已有的「%1」。</source>
        <translation>無法取代已有的「%1」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建链接「%1」。</source>
        <translation>無法建立連結「%1」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法设置「%1」的属性。</source>
        <translation>無法設定「%1」的屬性。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法读取「%1」。</source>
        <translation>無法讀取「%1」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开「%1」。</source>
        <translation>無法開啟「%1」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建文件「%1」。</source>
        <translation>無法建立檔案「%1」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法用新写好的压缩包替换「%1」。</source>
        <translation>無法用新寫好的壓縮檔取代「%1」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」是只读文件。</source>
        <translation>「%1」是唯讀檔案。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有与压缩包同名的文件夹。</source>
        <translation>已有與壓縮檔同名的資料夾。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>不能把压缩包加入它自己。</source>
        <translation>不能把壓縮檔加入它自己。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>要加入的项目中有多个名为「%1」的项目。</source>
        <translation>要加入的項目中有多個名為「%1」的項目。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包中有多个名为「%1」的项目。</source>
        <translation>壓縮檔中有多個名為「%1」的項目。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」超过了这种格式 4 GB 的上限。</source>
        <translation>「%1」超過了這種格式 4 GB 的上限。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7zz 不能对「%1」这种压缩包执行这项操作。</source>
        <translation>7zz 無法對「%1」這種壓縮檔執行這項操作。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7zz 不能修改分卷压缩包「%1」。</source>
        <translation>7zz 無法修改分卷壓縮檔「%1」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内存不足。</source>
        <translation>記憶體不足。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解压「%1」需要的内存超过了允许的上限，已跳过。</source>
        <translation>解壓縮「%1」需要的記憶體超過了允許的上限，已略過。</translation>
    </message>
</context>
<context>
    <name>EngineOutcome</name>
    <message>
        <location filename="../src/core/EngineOutcome.cpp" line="+131"/>
        <source>压缩包的数据之后还有多余的内容，已忽略。</source>
        <translation>壓縮檔的資料之後還有多餘的內容，已忽略。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>7zz 已被终止（信号 %1）</source>
        <translation>7zz 已被終止（訊號 %1）</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>压缩包不完整：数据提前结束</source>
        <translation>壓縮檔不完整：資料提前結束</translation>
    </message>
    <message>
        <source>测试发现错误</source>
        <translation type="vanished">測試發現錯誤</translation>
    </message>
    <message>
        <source>测试发现错误：%@</source>
        <translation type="vanished">測試發現錯誤：%@</translation>
    </message>
    <message>
        <source>测试通过</source>
        <translation type="vanished">測試通過</translation>
    </message>
    <message>
        <source>测试通过：%1，%2</source>
        <translation type="vanished">測試通過：%1，%2</translation>
    </message>
    <message numerus="yes">
        <location line="+242"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln 個壓縮檔</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln 个文件</source>
        <translation>
            <numerusform>%Ln 個檔案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>测试通过：%Ln 个文件</source>
        <translation type="vanished">
            <numerusform>測試通過：%Ln 個檔案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-192"/>
        <source>另有 %n 处问题，详见详细信息。</source>
        <translation>
            <numerusform>另有 %n 處問題，詳見詳細資訊。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>无法启动 7zz。</source>
        <translation>無法啟動 7zz。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>7zz 报告了错误。</source>
        <translation>7zz 回報了錯誤。</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>压缩包有错误。</source>
        <translation>壓縮檔有錯誤。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包有错误：%@</source>
        <translation>壓縮檔有錯誤：%@</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>压缩包没有错误。</source>
        <translation>壓縮檔沒有錯誤。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1都没有错误：%2。</source>
        <translation>%1都沒有錯誤：%2。</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>压缩包没有错误：%Ln 个文件。</source>
        <translation>
            <numerusform>壓縮檔沒有錯誤：%Ln 個檔案。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>警告：%@</source>
        <translation>警告：%@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7zz 的报告：</source>
        <translation>7zz 的報告：</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>解压出错</source>
        <translation>解壓縮錯誤</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩出错</source>
        <translation>壓縮錯誤</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名失败</source>
        <translation>重新命名失敗</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除失败</source>
        <translation>刪除失敗</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>密码错误</source>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入正确的密码后重试。</source>
        <translation>請輸入正確的密碼後重試。</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <location filename="../src/panes/Entry.cpp" line="+97"/>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>否</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>EntryModel</name>
    <message>
        <location filename="../src/ui/EntryModel.cpp" line="+40"/>
        <source>名称</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大小</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩后大小</source>
        <translation>壓縮後大小</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>修改时间</source>
        <translation>修改時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>创建时间</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>属性</source>
        <translation>屬性</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>方法</source>
        <translation>方式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>加密</source>
        <translation>加密</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>注释</source>
        <translation>註解</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>所在文件夹</source>
        <translation>所在資料夾</translation>
    </message>
</context>
<context>
    <name>ExtractConflicts</name>
    <message>
        <location filename="../src/operations/ExtractConflicts.cpp" line="+293"/>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全是</source>
        <translation>全部是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>否</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全否</source>
        <translation>全部否</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名</source>
        <translation>自動重新命名</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全部自动重命名</source>
        <translation>全部自動重新命名</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>目标文件夹已包含同名文件：
%@</source>
        <translation>目的資料夾已包含同名檔案：
%@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是否用压缩包中的文件替换已有文件？</source>
        <translation>是否以壓縮檔中的檔案取代現有檔案？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>确认文件替换</source>
        <translation>確認取代檔案</translation>
    </message>
</context>
<context>
    <name>ExtractDialog</name>
    <message>
        <location filename="../src/ui/ExtractDialog.cpp" line="+52"/>
        <location line="+8"/>
        <source>解压：%@</source>
        <translation>解壓縮：%@</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+162"/>
        <source>解压到：</source>
        <translation>解壓縮到：</translation>
    </message>
    <message>
        <location line="-148"/>
        <source>「*」会替换成各压缩包的名称</source>
        <translation>「*」會替換成各壓縮檔的名稱</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在检查目标文件夹…</source>
        <translation>正在檢查目的資料夾…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>路径模式：</source>
        <translation>路徑模式：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消除重复的根文件夹</source>
        <translation>消除重複的根資料夾</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>覆盖方式：</source>
        <translation>覆寫方式：</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>只解压选中的 %Ln 个项目</source>
        <translation>
            <numerusform>只解壓縮選取的 %Ln 個項目</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>密码</source>
        <translation>密碼</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>显示密码</source>
        <translation>顯示密碼</translation>
    </message>
</context>
<context>
    <name>ExtractFlow</name>
    <message>
        <location filename="../src/operations/ExtractFlow.cpp" line="+209"/>
        <source>密码错误</source>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入正确的密码后重试。</source>
        <translation>請輸入正確的密碼後重試。</translation>
    </message>
    <message>
        <location line="+88"/>
        <location line="+398"/>
        <source>解压失败</source>
        <translation>解壓縮失敗</translation>
    </message>
    <message>
        <location line="-385"/>
        <location line="+400"/>
        <source>正在解压 %@</source>
        <translation>正在解壓縮 %@</translation>
    </message>
    <message>
        <location line="-317"/>
        <source>这些项目已解压，但未能放到「%@」中：
%@</source>
        <translation>這些項目已解壓縮，但無法放到「%@」中：
%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>它们留在「%@」中。</source>
        <translation>它們留在「%@」中。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解压未全部完成</source>
        <translation>解壓縮未全部完成</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>解压</source>
        <translation>解壓縮</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包。</source>
        <translation>請先選取壓縮檔。</translation>
    </message>
    <message>
        <location line="+293"/>
        <source>「%@」：%@</source>
        <translation>「%@」：%@</translation>
    </message>
    <message>
        <location line="-323"/>
        <location line="+351"/>
        <source>解压完成，但有警告</source>
        <translation>解壓縮完成，但有警告</translation>
    </message>
</context>
<context>
    <name>ExtractOptions</name>
    <message>
        <location filename="../src/options/ExtractOptions.cpp" line="+10"/>
        <source>提示覆盖</source>
        <translation>覆寫前詢問</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>直接覆盖</source>
        <translation>直接覆寫</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>跳过已有文件</source>
        <translation>略過現有檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名新文件</source>
        <translation>自動重新命名新檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名已有文件</source>
        <translation>自動重新命名現有檔案</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>完整路径</source>
        <translation>完整路徑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无路径</source>
        <translation>無路徑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>绝对路径</source>
        <translation>絕對路徑</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>从当前文件夹起的路径</source>
        <translation>從目前資料夾起的路徑</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln 個壓縮檔</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtractSafety</name>
    <message numerus="yes">
        <location filename="../src/operations/ExtractSafety.cpp" line="+27"/>
        <source>……以及另外 %Ln 项</source>
        <translation>
            <numerusform>……以及另外 %Ln 項</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>写到所选文件夹之外</source>
        <translation>寫到所選資料夾之外</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>以下项目将写到所选文件夹之外：
%@</source>
        <translation>以下項目將寫到所選資料夾之外：
%@</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>仍然解压</source>
        <translation>仍然解壓縮</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>以下链接指向目标文件夹之外，未解压：
%@</source>
        <translation>以下連結指向目標資料夾之外，未解壓縮：
%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>以下项目的路径经过压缩包中的链接，未解压：
%@</source>
        <translation>以下項目的路徑經過壓縮檔中的連結，未解壓縮：
%@</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>部分项目未解压</source>
        <translation>部分項目未解壓縮</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <location filename="../src/operations/FileOps.cpp" line="+101"/>
        <source>普通文件</source>
        <translation>一般檔案</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件夹</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>符号链接</source>
        <translation>符號連結</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>命名管道</source>
        <translation>具名管道</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>设备文件</source>
        <translation>裝置檔案</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>套接字</source>
        <translation>通訊端</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」是%@。</source>
        <translation>「%@」是%@。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>只能复制普通文件、文件夹和符号链接。</source>
        <translation>只能複製一般檔案、資料夾和符號連結。</translation>
    </message>
    <message>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="-768"/>
        <location filename="../src/operations/FileOps.cpp" line="+5"/>
        <source>已取消。</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <location filename="../src/operations/FileOps.cpp" line="+113"/>
        <source>「%@」：%@</source>
        <translation>「%@」：%@</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>目标文件夹在它自己之内。</source>
        <translation>目的資料夾位於它自己之內。</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>「%@」是失效的符号链接。</source>
        <translation>「%@」是失效的符號連結。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%@」不存在。</source>
        <translation>「%@」不存在。</translation>
    </message>
</context>
<context>
    <name>FileSource</name>
    <message>
        <location filename="../src/core/ViewDocument.cpp" line="+48"/>
        <source>这不是普通文件（可能是文件夹、命名管道或设备），不能查看。</source>
        <translation>這不是一般檔案（可能是資料夾、具名管道或裝置），無法檢視。</translation>
    </message>
</context>
<context>
    <name>FileSplit</name>
    <message>
        <location filename="../src/operations/FileSplit.cpp" line="+35"/>
        <source>「%@」：%@</source>
        <translation>「%@」：%@</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>「%@」不是普通文件。</source>
        <translation>「%@」不是一般檔案。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>只能读取普通文件。</source>
        <translation>只能讀取一般檔案。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>不会写入它。</source>
        <translation>不會寫入它。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>已取消。</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <location line="+137"/>
        <location line="+67"/>
        <source>无法创建文件夹「%@」。</source>
        <translation>無法建立資料夾「%@」。</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>没有找到分卷，没有合并任何内容。</source>
        <translation>沒有找到分割檔，沒有合併任何內容。</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>不会通过它写入。</source>
        <translation>不會透過它寫入。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>只能覆盖普通文件。</source>
        <translation>只能覆寫一般檔案。</translation>
    </message>
</context>
<context>
    <name>FolderAccess</name>
    <message>
        <location filename="../src/operations/FolderAccess.cpp" line="+87"/>
        <source>Ondrale 需要访问「%@」才能继续。请点「授权访问」（选择上层文件夹，例如个人文件夹，可一次授权全部）。</source>
        <translation>Ondrale 需要存取「%@」才能繼續。請按「授權存取」（選擇上層資料夾，例如個人資料夾，即可一次授權全部）。</translation>
    </message>
</context>
<context>
    <name>FunctionKeyBar</name>
    <message>
        <location filename="../src/ui/FunctionKeyBar.cpp" line="+22"/>
        <source>查看</source>
        <translation>檢視</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制</source>
        <translation>複製</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动</source>
        <translation>移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件夹</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>ItemsFlow</name>
    <message>
        <location filename="../src/operations/ItemsFlow.cpp" line="-206"/>
        <source>名称不能为空。</source>
        <translation>名稱不能為空。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能是“.”或“..”。</source>
        <translation>名稱不能是「.」或「..」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能包含“/”。</source>
        <translation>名稱不能包含「/」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能包含空字符。</source>
        <translation>名稱不能包含空字元。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包里的名称不能包含换行符或无法识别的字符：7zz 会把它们显示成别的字符。</source>
        <translation>壓縮檔內的名稱不能包含換行字元或無法辨識的字元：7zz 會把它們顯示成其他字元。</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+8"/>
        <source>重命名</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新名称：</source>
        <translation>新名稱：</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <location line="+21"/>
        <location line="+21"/>
        <location line="+19"/>
        <source>重命名失败</source>
        <translation>重新命名失敗</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>此文件夹中已有名为「%@」的项目。</source>
        <translation>此資料夾中已有名為「%@」的項目。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>压缩包中有多个名为「%@」的项目，7zz 无法只改其中一个。压缩包没有改变。</source>
        <translation>壓縮檔中有多個名為「%@」的項目，7zz 無法只修改其中一個。壓縮檔沒有變更。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在重命名</source>
        <translation>正在重新命名</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>7zz 没有找到「%@」，压缩包里没有改名。</source>
        <translation>7zz 沒有找到「%@」，壓縮檔內沒有重新命名任何項目。</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>新建文件夹</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>新建文件</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>名称：</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新建文本文档.txt</source>
        <translation>新文字文件.txt</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+15"/>
        <source>已存在</source>
        <translation>已存在</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+15"/>
        <location line="+16"/>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+15"/>
        <source>确认删除</source>
        <translation>確認刪除</translation>
    </message>
    <message numerus="yes">
        <location line="-15"/>
        <source>将 %Ln 个项目移到废纸篓？</source>
        <translation>
            <numerusform>要將 %Ln 個項目移到垃圾桶嗎？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>从压缩包中删除 %Ln 个项目？此操作不可撤销。</source>
        <translation>
            <numerusform>要從壓縮檔中刪除 %Ln 個項目嗎？此操作無法復原。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+32"/>
        <source>正在删除</source>
        <translation>正在刪除</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>确认永久删除</source>
        <translation>確認永久刪除</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>永久删除 %Ln 个项目？它们不会移到废纸篓，此操作不可撤销。</source>
        <translation>
            <numerusform>要永久刪除 %Ln 個項目嗎？它們不會移到垃圾桶，此操作無法復原。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>永久删除</source>
        <translation>永久刪除</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%@：%@</source>
        <translation>%@：%@</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>未能全部删除</source>
        <translation>未能全部刪除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些项目没有删除或没有删完：</source>
        <translation>這些項目沒有刪除或沒有刪完：</translation>
    </message>
</context>
<context>
    <name>JobView</name>
    <message>
        <location filename="../src/ui/JobView.cpp" line="+25"/>
        <source>正在计算…</source>
        <translation>正在計算…</translation>
    </message>
</context>
<context>
    <name>KeyCommand</name>
    <message>
        <location filename="../src/operations/KeyCommand.cpp" line="+35"/>
        <source>打开所选项目</source>
        <translation>開啟選取的項目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示属性</source>
        <translation>顯示屬性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在压缩包内浏览</source>
        <translation>在壓縮檔內瀏覽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用默认应用打开</source>
        <translation>以預設應用程式開啟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重命名</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用编辑器打开</source>
        <translation>以編輯器開啟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制（到另一栏）</source>
        <translation>複製（到另一欄）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动（到另一栏）</source>
        <translation>移動（到另一欄）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件夹</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示或隐藏双栏</source>
        <translation>顯示或隱藏雙欄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>切换到另一栏</source>
        <translation>切換到另一欄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上层文件夹</source>
        <translation>上層資料夾</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location line="+1"/>
        <source>移到废纸篓</source>
        <translation>移到垃圾桶</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+1"/>
        <source>永久删除</source>
        <translation>永久刪除</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>选择或取消选择当前项目，移到下一项</source>
        <translation>選取或取消選取目前項目，移到下一項</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>当前项目的菜单</source>
        <translation>目前項目的選單</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>筛选显示的项目</source>
        <translation>篩選顯示的項目</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>清除筛选，停止搜索或读取</source>
        <translation>清除篩選，停止搜尋或讀取</translation>
    </message>
    <message>
        <source>清除筛选，停止搜索</source>
        <translation type="vanished">清除篩選，停止搜尋</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件夹历史</source>
        <translation>資料夾歷史</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前往收藏位置 1–9</source>
        <translation>前往我的最愛 1–9</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>把当前位置存为收藏位置 1–9</source>
        <translation>將目前位置存為我的最愛 1–9</translation>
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
        <translation>背景工作</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>后台任务仍在进行。要停止并退出吗？</source>
        <translation>背景工作仍在進行。要停止並結束嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>停止并退出</source>
        <translation>停止並結束</translation>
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
        <translation>解壓縮失敗</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>正在解压 %@</source>
        <translation>正在解壓縮 %@</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+48"/>
        <source>解压未全部完成</source>
        <translation>解壓縮未全部完成</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法打开</source>
        <translation>無法開啟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7zz 没有把「%@」解压成文件。</source>
        <translation>7zz 沒有把「%@」解壓縮成檔案。</translation>
    </message>
</context>
<context>
    <name>MemberStream</name>
    <message>
        <location filename="../src/core/MemberStream.cpp" line="+102"/>
        <source>无法读取「%@」：密码错误，或需要密码。</source>
        <translation>無法讀取「%@」：密碼錯誤，或需要密碼。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>7zz 在压缩包中找不到「%@」。</source>
        <translation>7zz 在壓縮檔中找不到「%@」。</translation>
    </message>
</context>
<context>
    <name>NameDecoding</name>
    <message>
        <location filename="../src/core/NameDecoding.cpp" line="+234"/>
        <source>自动</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GBK（简体中文）</source>
        <translation>GBK（簡體中文）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Big5（繁体中文）</source>
        <translation>Big5（繁體中文）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shift-JIS（日文）</source>
        <translation>Shift-JIS（日文）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CP949（韩文）</source>
        <translation>CP949（韓文）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CP866（俄文）</source>
        <translation>CP866（俄文）</translation>
    </message>
</context>
<context>
    <name>OpenArchiveDialog</name>
    <message>
        <location filename="../src/ui/OpenArchiveDialog.cpp" line="+9"/>
        <source>打开压缩包…</source>
        <translation>開啟壓縮檔…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>压缩包</source>
        <translation>壓縮檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所有文件</source>
        <translation>所有檔案</translation>
    </message>
</context>
<context>
    <name>OptionsView</name>
    <message>
        <location filename="../src/ui/OptionsView.cpp" line="+59"/>
        <source>系统</source>
        <translation>系統</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale</source>
        <translation>Ondrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件管理器</source>
        <translation>檔案管理員</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件夹</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>语言</source>
        <translation>語言</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>显示「..」项</source>
        <translation>顯示「..」項目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示隐藏文件</source>
        <translation>顯示隱藏檔案</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>整行选择</source>
        <translation>整列選取</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>显示网格线</source>
        <translation>顯示格線</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>双栏时在下方显示功能键（F4–F8）</source>
        <translation>雙欄時在下方顯示功能鍵（F4–F8）</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>（macOS 表格始终整行选择）</source>
        <translation>（表格一律整列選取）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>在桌面的文件管理器中显示解压结果</source>
        <translation>在桌面的檔案管理員中顯示解壓縮結果</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>不勾选时，解压好的文件夹显示在 Ondrale 的另一栏中。</source>
        <translation>不勾選時，解壓縮好的資料夾顯示在 Ondrale 的另一欄中。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>系统临时文件夹</source>
        <translation>系統暫存資料夾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>指定位置</source>
        <translation>指定位置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>工作文件夹：</source>
        <translation>工作資料夾：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>用于从压缩包中拖出或打开文件时的临时解压。</source>
        <translation>從壓縮檔中拖出或開啟檔案時，用於暫時解壓縮。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>选择工作文件夹</source>
        <translation>選擇工作資料夾</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>跟随系统</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>语言：</source>
        <translation>語言：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>更改语言后需要重新启动应用。</source>
        <translation>變更語言後需要重新啟動應用程式。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>需要重新启动</source>
        <translation>需要重新啟動</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新的语言将在重新启动后生效。现在重新启动吗？</source>
        <translation>新的語言將在重新啟動後生效。要現在重新啟動嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>立即重新启动</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>设置</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>PaneMenu</name>
    <message>
        <location filename="../src/ui/PaneMenu.cpp" line="+22"/>
        <source>打开</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在内部打开</source>
        <translation>在內部開啟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在外部打开</source>
        <translation>在外部開啟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解压…</source>
        <translation>解壓縮…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>测试</source>
        <translation>測試</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>添加到压缩包…</source>
        <translation>加入壓縮檔…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到…</source>
        <translation>複製到…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动到…</source>
        <translation>移動到…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>永久删除…</source>
        <translation>永久刪除…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>*（全部）</source>
        <translation>*（全部）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>属性</source>
        <translation>屬性</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>解压到同名文件夹</source>
        <translation>解壓縮到同名資料夾</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压到「%@」</source>
        <translation>解壓縮到「%@」</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压到各自的文件夹</source>
        <translation>解壓縮到各自的資料夾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解压到此处</source>
        <translation>解壓縮到此處</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>文件名编码</source>
        <translation>檔名編碼</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>自动（%@）</source>
        <translation>自動（%@）</translation>
    </message>
</context>
<context>
    <name>PaneView</name>
    <message>
        <location filename="../src/ui/PaneView.cpp" line="+265"/>
        <source>没有匹配的项目</source>
        <translation>沒有符合的項目</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件夹不存在</source>
        <translation>資料夾不存在</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有权限读取此文件夹</source>
        <translation>沒有權限讀取此資料夾</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <location filename="../src/panes/Panel.cpp" line="+200"/>
        <location line="+879"/>
        <source>路径不存在</source>
        <translation>路徑不存在</translation>
    </message>
    <message>
        <location line="-878"/>
        <source>「%@」不存在，显示的是「%@」。</source>
        <translation>「%@」不存在，顯示的是「%@」。</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>从第一卷「%@」打开</source>
        <translation>從第一卷「%@」開啟</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>无法作为压缩包打开</source>
        <translation>無法作為壓縮檔開啟</translation>
    </message>
    <message>
        <location line="-140"/>
        <location line="+402"/>
        <location line="+16"/>
        <source>无法打开</source>
        <translation>無法開啟</translation>
    </message>
    <message>
        <location line="-417"/>
        <location line="+418"/>
        <source>「%@」不是普通文件，不能作为压缩包打开。</source>
        <translation>「%@」不是一般檔案，無法作為壓縮檔開啟。</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>压缩包还在读取中</source>
        <translation>壓縮檔還在讀取中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%@」还没有读完，读完之后才能处理其中的项目。按 Esc 可以停止读取。</source>
        <translation>「%@」還沒有讀完，讀完之後才能處理其中的項目。按 Esc 可以停止讀取。</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>「%@」的名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>「%@」的名稱不是有效的 UTF-8 文字，無法以路徑指明它。</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <location filename="../src/ui/ProgressPanel.cpp" line="+56"/>
        <source>后台</source>
        <translation>背景</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+154"/>
        <source>暂停</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location line="-153"/>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>已用时间：</source>
        <translation>已用時間：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>总大小：</source>
        <translation>總大小：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>剩余时间：</source>
        <translation>剩餘時間：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>速度：</source>
        <translation>速度：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件：</source>
        <translation>檔案：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已处理：</source>
        <translation>已處理：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩率：</source>
        <translation>壓縮率：</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>（已暂停）</source>
        <translation>（已暫停）</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>继续</source>
        <translation>繼續</translation>
    </message>
</context>
<context>
    <name>QtQuestions</name>
    <message>
        <location filename="../src/ui/QtQuestions.cpp" line="+95"/>
        <location line="+14"/>
        <source>详细信息</source>
        <translation>詳細資訊</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>隐藏详细信息</source>
        <translation>隱藏詳細資訊</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <location line="+22"/>
        <location line="+108"/>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>授权访问</source>
        <translation>授權存取</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>选择</source>
        <translation>選擇</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+72"/>
        <source>搜索</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>在此文件夹及其所有子文件夹中查找。</source>
        <translation>在此資料夾及其所有子資料夾中尋找。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在压缩包的此文件夹及其所有子文件夹中查找。</source>
        <translation>在壓縮檔的此資料夾及其所有子資料夾中尋找。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>名称中的文字，或 *.txt 之类的通配符</source>
        <translation>名稱中的文字，或 *.txt 之類的萬用字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名称(&amp;N)：</source>
        <translation>名稱(&amp;N)：</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+24"/>
        <source>不限</source>
        <translation>不限</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>大小(&amp;S)：</source>
        <translation>大小(&amp;S)：</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>修改日期(&amp;M)：</source>
        <translation>修改日期(&amp;M)：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>同时搜索压缩包内的项目(&amp;A)</source>
        <translation>同時搜尋壓縮檔內的項目(&amp;A)</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <location filename="../src/core/Questions.cpp" line="+9"/>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+15"/>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>「%@」已加密</source>
        <translation>「%@」已加密</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>输入密码</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>输入的密码不能打开「%@」。</source>
        <translation>輸入的密碼無法開啟「%@」。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>密码错误</source>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>重试</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <location filename="../src/ui/RenameDialog.cpp" line="+69"/>
        <source>原名称</source>
        <translation>原名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新名称</source>
        <translation>新名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>问题</source>
        <translation>問題</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>批量重命名</source>
        <translation>批次重新命名</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>[N] 名称（不含扩展名）&#x3000;[E] 扩展名&#x3000;[N2-5] 名称的第 2 到第 5 个字符&#x3000;[C] 计数器&#x3000;[C:3] 三位数的计数器
[Y] 年&#x3000;[M] 月&#x3000;[D] 日&#x3000;[h] 时&#x3000;[m] 分&#x3000;[s] 秒（修改时间）&#x3000;[[ 表示字符「[」</source>
        <translation>[N] 名稱（不含副檔名）&#x3000;[E] 副檔名&#x3000;[N2-5] 名稱的第 2 到第 5 個字元&#x3000;[C] 計數器&#x3000;[C:3] 三位數的計數器
[Y] 年&#x3000;[M] 月&#x3000;[D] 日&#x3000;[h] 時&#x3000;[m] 分&#x3000;[s] 秒（修改時間）&#x3000;[[ 表示字元「[」</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>名称模式：</source>
        <translation>名稱模式：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>[N] 名称</source>
        <translation>[N] 名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[E] 扩展名</source>
        <translation>[E] 副檔名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[C] 计数器</source>
        <translation>[C] 計數器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日期</source>
        <translation>日期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>时间</source>
        <translation>時間</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>起始：</source>
        <translation>起始：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>步长：</source>
        <translation>間隔：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>位数：</source>
        <translation>位數：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>计数器：</source>
        <translation>計數器：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>正则表达式</source>
        <translation>規則運算式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换文本中的 \1 到 \9 代表括号捕获的内容。</source>
        <translation>取代文字中的 \1 到 \9 代表括號擷取的內容。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换为：</source>
        <translation>取代為：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>查找：</source>
        <translation>尋找：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>不变</source>
        <translation>不變</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>小写</source>
        <translation>小寫</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>大写</source>
        <translation>大寫</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>每个词首字母大写</source>
        <translation>每個字的字首大寫</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大小写：</source>
        <translation>大小寫：</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重命名</source>
        <translation>重新命名</translation>
    </message>
    <message numerus="yes">
        <location line="+60"/>
        <source>%Ln 个项目将重命名。</source>
        <translation>
            <numerusform>%Ln 個項目將重新命名。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln 个项目有问题（已标出），解决之前不能重命名。</source>
        <translation>
            <numerusform>%Ln 個項目有問題（已標出），解決之前無法重新命名。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameFlow</name>
    <message numerus="yes">
        <location filename="../src/operations/RenameFlow.cpp" line="+105"/>
        <source>……等 %Ln 个</source>
        <translation>
            <numerusform>……等 %Ln 個</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>批量重命名</source>
        <translation>批次重新命名</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>请先选择要重命名的项目。</source>
        <translation>請先選取要重新命名的項目。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>搜索结果中的项目可能位于不同的文件夹，不能一起重命名。请在它们所在的文件夹中重命名。</source>
        <translation>搜尋結果中的項目可能位於不同的資料夾，無法一起重新命名。請在它們所在的資料夾中重新命名。</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>压缩包中有多个成员与这些项目同名，7zz 无法只改其中一个，已略过：</source>
        <translation>壓縮檔中有多個成員與這些項目同名，7zz 無法只修改其中一個，已略過：</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>新名称与原名称相同，没有需要重命名的项目。</source>
        <translation>新名稱與原名稱相同，沒有需要重新命名的項目。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」→「%@」：%@</source>
        <translation>「%@」→「%@」：%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>这些项目无法重命名，没有改动任何项目：</source>
        <translation>這些項目無法重新命名，沒有變更任何項目：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法重命名</source>
        <translation>無法重新命名</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>正在撤销重命名</source>
        <translation>正在復原重新命名</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+90"/>
        <source>正在重命名</source>
        <translation>正在重新命名</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>%@ → %@</source>
        <translation>%@ → %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%@」没有改名为「%@」：%@</source>
        <translation>「%@」沒有重新命名為「%@」：%@</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>已重命名 %Ln 个项目。</source>
        <translation>
            <numerusform>已重新命名 %Ln 個項目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln 个项目保留原名。</source>
        <translation>
            <numerusform>%Ln 個項目保留原名。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已重命名：</source>
        <translation>已重新命名：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保留原名：</source>
        <translation>保留原名：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%@」没能改回原名，现在名为「%@」。</source>
        <translation>「%@」未能改回原名，現在名為「%@」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名已取消</source>
        <translation>已取消重新命名</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+59"/>
        <source>重命名失败</source>
        <translation>重新命名失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7zz 没有给这些项目改名：</source>
        <translation>7zz 沒有為這些項目重新命名：</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>撤销上次重命名</source>
        <translation>復原上次重新命名</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有可以撤销的重命名。</source>
        <translation>沒有可以復原的重新命名。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>「%@」已不在，或已换成另一个项目</source>
        <translation>「%@」已不在，或已換成另一個項目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有另一个项目名为「%@」</source>
        <translation>已有另一個項目名為「%@」</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」在上次重命名之后有了改动，无法撤销：</source>
        <translation>「%@」在上次重新命名之後有了變動，無法復原：</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>把「%@」中 %Ln 个项目改回原来的名称？</source>
        <translation>
            <numerusform>要把「%@」中 %Ln 個項目改回原來的名稱嗎？</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>撤销</source>
        <translation>復原</translation>
    </message>
</context>
<context>
    <name>RenamePlan</name>
    <message>
        <location filename="../src/operations/RenamePlan.cpp" line="+88"/>
        <source>模式中的「[」没有对应的「]」；字面的「[」请写作「[[」。</source>
        <translation>模式中的「[」沒有對應的「]」；字面的「[」請寫成「[[」。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>无法识别占位符「[%@]」。</source>
        <translation>無法辨識預留位置「[%@]」。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>正则表达式有误：%@</source>
        <translation>規則運算式有誤：%@</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>此项目没有修改时间。</source>
        <translation>此項目沒有修改時間。</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>名称超过 255 字节。</source>
        <translation>名稱超過 255 位元組。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称首尾有空格：选中的项目里有按代码页存储的名称，7zz 无法在同一次改名中接受它。</source>
        <translation>名稱首尾有空格：選取的項目中有以字碼頁儲存的名稱，7zz 無法在同一次重新命名中接受它。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>与另一个选中项目的新名称相同。</source>
        <translation>與另一個選取項目的新名稱相同。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹中已有同名的项目。</source>
        <translation>資料夾中已有同名的項目。</translation>
    </message>
</context>
<context>
    <name>ReplaceVersions</name>
    <message>
        <location filename="../src/operations/ReplaceVersions.cpp" line="+25"/>
        <source>文件夹</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%@：%@</source>
        <translation>%@：%@</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>，</source>
        <translation>，</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>已有文件</source>
        <translation>現有檔案</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>压缩包中的文件</source>
        <translation>壓縮檔中的檔案</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>新文件</source>
        <translation>新檔案</translation>
    </message>
</context>
<context>
    <name>ReportsFlow</name>
    <message>
        <location filename="../src/operations/ReportsFlow.cpp" line="+53"/>
        <source>只能计算普通文件的校验和。</source>
        <translation>只能計算一般檔案的檢查碼。</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>无法读取压缩包的内容：%@</source>
        <translation>無法讀取壓縮檔的內容：%@</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>测试</source>
        <translation>測試</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包。</source>
        <translation>請先選取壓縮檔。</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln 個壓縮檔</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在测试 %@</source>
        <translation>正在測試 %@</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>测试完成：没有发现错误</source>
        <translation>測試完成：沒有發現錯誤</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>测试发现错误</source>
        <translation>測試發現錯誤</translation>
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
        <translation>請先選取檔案。</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>「%@」的名称含有换行符或无法识别的字符，7zz 会把它报告成别的名称。</source>
        <translation>「%@」的名稱含有換行字元或無法辨識的字元，7zz 會把它報告成其他名稱。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>校验和 %@</source>
        <translation>檢查碼 %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>压缩包：%@
</source>
        <translation>壓縮檔：%@
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  %@：%@
</source>
        <translation>  %@：%@
</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>名称：%@
路径：%@
</source>
        <translation>名稱：%@
路徑：%@
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>大小：%@（%@）
</source>
        <translation>大小：%@（%@）
</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>压缩后大小：%@
</source>
        <translation>壓縮後大小：%@
</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>修改时间：%@
创建时间：%@
属性：%@
</source>
        <translation>修改時間：%@
建立時間：%@
屬性：%@
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CRC：%@
</source>
        <translation>CRC：%@
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>方法：%@
</source>
        <translation>方式：%@
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>加密：%@
</source>
        <translation>加密：%@
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注释：%@
</source>
        <translation>註解：%@
</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>项目：%@（文件夹 %@，文件 %@）
大小：%@（%@）
</source>
        <translation>項目：%@（資料夾 %@，檔案 %@）
大小：%@（%@）
</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+11"/>
        <source>属性</source>
        <translation>屬性</translation>
    </message>
</context>
<context>
    <name>RowReach</name>
    <message>
        <location filename="../src/operations/RowReach.cpp" line="+120"/>
        <location line="+7"/>
        <source>无法处理这些项目</source>
        <translation>無法處理這些項目</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>这些项目的名称不是有效的 UTF-8 文本，无法用路径指明它们，已略过：
%@</source>
        <translation>這些項目的名稱不是有效的 UTF-8 文字，無法以路徑指明它們，已略過：
%@</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>这些项目位于压缩包内，请先打开压缩包，已略过：
%@</source>
        <translation>這些項目位於壓縮檔內，請先開啟壓縮檔，已略過：
%@</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法单独解压</source>
        <translation>無法單獨解壓縮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包中这些成员的名称含有换行符，或以旧编码存储且首尾有空白，7-Zip 无法单独指明它们，已略过：
%@

解压整个压缩包时会包括它们。</source>
        <translation>壓縮檔中這些成員的名稱含有換行字元，或以舊編碼儲存且首尾有空白，7-Zip 無法單獨指明它們，已略過：
%@

解壓縮整個壓縮檔時會包括它們。</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <location filename="../src/core/Runner.cpp" line="+67"/>
        <source>请稍候</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>已有工作正在進行。</translation>
    </message>
</context>
<context>
    <name>SaveBack</name>
    <message>
        <source>「%@」在另一个压缩包里，改动不能直接写回。</source>
        <translation type="vanished">「%@」在另一個壓縮檔裡，變更不能直接寫回。</translation>
    </message>
    <message>
        <source>「%@」是压缩的 tar 包，不能直接更新其中的文件。</source>
        <translation type="vanished">「%@」是壓縮的 tar 檔，不能直接更新其中的檔案。</translation>
    </message>
    <message>
        <location filename="../src/operations/SaveBack.cpp" line="+360"/>
        <source>「%@」是分卷压缩包，不能更新。</source>
        <translation>「%@」是分卷壓縮檔，不能更新。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7zz 不能更新 %@ 格式的压缩包。</source>
        <translation>7zz 不能更新 %@ 格式的壓縮檔。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩包「%@」已不在原处。</source>
        <translation>壓縮檔「%@」已不在原處。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>压缩包「%@」不能写入：%@。</source>
        <translation>壓縮檔「%@」不能寫入：%@。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>「%@」已修改，但没有放回压缩包「%@」。</source>
        <translation>「%@」已修改，但沒有放回壓縮檔「%@」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+257"/>
        <location line="+84"/>
        <source>修改后的文件在：</source>
        <translation>修改後的檔案在：</translation>
    </message>
    <message>
        <location line="-332"/>
        <location line="+5"/>
        <source>更新压缩包</source>
        <translation>更新壓縮檔</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>「%@」已修改，还没有放回压缩包「%@」。要更新压缩包吗？</source>
        <translation>「%@」已修改，還沒有放回壓縮檔「%@」。要更新壓縮檔嗎？</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>更新</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>放弃修改</source>
        <translation>放棄修改</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>保留副本</source>
        <translation>保留副本</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%@」已修改。要更新压缩包「%@」吗？</source>
        <translation>「%@」已修改。要更新壓縮檔「%@」嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>不更新</source>
        <translation>不更新</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法更新压缩包</source>
        <translation>無法更新壓縮檔</translation>
    </message>
    <message>
        <source>正在更新 %@</source>
        <translation type="vanished">正在更新 %@</translation>
    </message>
    <message>
        <location line="+212"/>
        <source>更新压缩包失败</source>
        <translation>更新壓縮檔失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%@」没有放回压缩包「%@」。</source>
        <translation>「%@」沒有放回壓縮檔「%@」。</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>「%@」没有移到「%@」：%@</source>
        <translation>「%@」沒有移到「%@」：%@</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>修改过的文件已保留</source>
        <translation>修改過的檔案已保留</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些文件的修改没有放回压缩包，已保存在：</source>
        <translation>這些檔案的修改沒有放回壓縮檔，已儲存在：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法保留修改过的文件</source>
        <translation>無法保留修改過的檔案</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ondrale 没有退出，以免这些修改随工作文件夹一起删除。</source>
        <translation>Ondrale 沒有結束，以免這些修改隨工作資料夾一起刪除。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>修改过的文件已保留在：%@</source>
        <translation>修改過的檔案已保留在：%@</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <location filename="../src/platform/ServiceFiles.cpp" line="+77"/>
        <source>无法设为可执行：%1</source>
        <translation>無法設為可執行：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法写入 %1：%2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
</context>
<context>
    <name>ServicesInfo</name>
    <message>
        <location filename="../src/ui/ServicesInfo.cpp" line="+19"/>
        <source>Finder 右键菜单（快速操作 / 服务）</source>
        <translation>檔案管理員右鍵選單</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>在 Finder 中右键文件 → 「快速操作」或「服务」可看到：</source>
        <translation>在 Dolphin（「動作 / Ondrale」）或 GNOME 檔案（「命令稿」）中以右鍵點選檔案，可看到：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>如果看不到：打开「系统设置 → 键盘 → 键盘快捷键 → 服务 → 文件和文件夹」，勾选上面这些「Ondrale」项目。</source>
        <translation>如果看不到：Dolphin 服務選單和 GNOME 檔案命令稿只為您的帳號安裝；「重新整理服務選單」會為這份 Ondrale 重新安裝它們，連同 Ondrale 的應用程式項目。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>打开键盘快捷键设置</source>
        <translation>開啟鍵盤快速鍵設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>刷新服务菜单</source>
        <translation>重新整理服務選單</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ondrale：添加到压缩包…</source>
        <translation>Ondrale：加入壓縮檔…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：压缩为 .7z</source>
        <translation>Ondrale：壓縮為 .7z</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale：压缩为 .zip</source>
        <translation>Ondrale：壓縮為 .zip</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：解压到当前位置</source>
        <translation>Ondrale：解壓縮到此處</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale：解压到同名文件夹</source>
        <translation>Ondrale：解壓縮到同名資料夾</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：CRC SHA 校验</source>
        <translation>Ondrale：CRC SHA 檢查碼</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法刷新服务菜单</source>
        <translation>無法重新整理服務選單</translation>
    </message>
</context>
<context>
    <name>StagedExtraction</name>
    <message>
        <location filename="../src/core/StagedExtraction.cpp" line="+106"/>
        <source>无法创建文件夹「%@」。</source>
        <translation>無法建立資料夾「%@」。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法在「%@」中创建临时文件夹：%@</source>
        <translation>無法在「%@」中建立暫存資料夾：%@</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/ui/StatusBar.cpp" line="+39"/>
        <source>停止搜索</source>
        <translation>停止搜尋</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>停止读取</source>
        <translation>停止讀取</translation>
    </message>
    <message numerus="yes">
        <location line="+121"/>
        <source>选定 %1 / %Ln 个项目</source>
        <translation>
            <numerusform>已選取 %1 / %Ln 個項目</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选定大小 %@</source>
        <translation>已選取大小 %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>总计 %@</source>
        <translation>總計 %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>修改时间 %@</source>
        <translation>修改時間 %@</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln 个项目未显示</source>
        <translation>
            <numerusform>%Ln 個項目未顯示</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>这些成员的路径以“/”开头或含有“..”，会指向压缩包之外，因此不显示；解压整个压缩包时仍会包括它们。</source>
        <translation>這些成員的路徑以「/」開頭或含有「..」，會指向壓縮檔之外，因此不顯示；解壓縮整個壓縮檔時仍會包括它們。</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>显示 %1 / %Ln 个项目</source>
        <translation>
            <numerusform>顯示 %1 / %Ln 個項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>正在搜索，已找到 %Ln 个</source>
        <translation>
            <numerusform>正在搜尋，已找到 %Ln 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>找到 %Ln 个</source>
        <translation>
            <numerusform>找到 %Ln 個</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1；%2</source>
        <translation>%1；%2</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%Ln 个项目无法读取</source>
        <translation>
            <numerusform>%Ln 個項目無法讀取</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个文件夹无法读取</source>
        <translation type="vanished">
            <numerusform>%Ln 個資料夾無法讀取</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>正在读取「%@」，已读 %@ 个项目</source>
        <translation>正在讀取「%@」，已讀 %@ 個項目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>正在读取「%@」…</source>
        <translation>正在讀取「%@」…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>格式：%@</source>
        <translation>格式：%@</translation>
    </message>
</context>
<context>
    <name>SyncPlanner</name>
    <message>
        <location filename="../src/operations/SyncPlan.cpp" line="+98"/>
        <location line="+12"/>
        <source>「%@」是只读的，不能写入。</source>
        <translation>「%@」是唯讀的，不能寫入。</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>「%@」在另一个压缩包内，改动无法写回它所在的压缩包。</source>
        <translation>「%@」在另一個壓縮檔內，變更無法寫回它所在的壓縮檔。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%@」是压缩的 tar 包，只能整体读取，不能在其中添加或删除项目。</source>
        <translation>「%@」是壓縮的 tar 封存檔，只能整體讀取，不能在其中加入或刪除項目。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7-Zip 不能修改「%@」这种格式的压缩包。</source>
        <translation>7-Zip 不能修改「%@」這種格式的壓縮檔。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>两侧的文件不同，但修改时间相同，无法判断哪一侧较新。</source>
        <translation>兩側的檔案不同，但修改時間相同，無法判斷哪一側較新。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>一侧是文件，另一侧是同名的文件夹，不能互相替换。</source>
        <translation>一側是檔案，另一側是同名的資料夾，不能互相取代。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>名稱不是有效的 UTF-8 文字，無法用路徑指明它。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7-Zip 会把这个名称（含有换行符）列成另一个，放进压缩包后就无法再指明它。</source>
        <translation>7-Zip 會把這個名稱（含有換行符號）列成另一個，放進壓縮檔後就無法再指明它。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包中的这个成员存储为「%@」，添加会留下两个同名的成员。</source>
        <translation>壓縮檔中的這個成員儲存為「%@」，加入會留下兩個同名的成員。</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>不处理</source>
        <translation>不處理</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+17"/>
        <source>复制到右侧</source>
        <translation>複製到右側</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+17"/>
        <source>复制到左侧</source>
        <translation>複製到左側</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>双向：较新的一侧覆盖另一侧</source>
        <translation>雙向：較新的一側覆寫另一側</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <source>删除左侧</source>
        <translation>刪除左側</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+15"/>
        <source>删除右侧</source>
        <translation>刪除右側</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>替换右侧</source>
        <translation>取代右側</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换左侧</source>
        <translation>取代左側</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/core/SystemError.cpp" line="+16"/>
        <source>磁盘空间不足</source>
        <translation>磁碟空間不足</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>目标位置只读</source>
        <translation>目的位置為唯讀</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>没有权限</source>
        <translation>沒有權限</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件或文件夹不存在</source>
        <translation>檔案或資料夾不存在</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有同名的项目</source>
        <translation>已有同名的項目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称太长</source>
        <translation>名稱太長</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>设备读写出错</source>
        <translation>裝置讀寫錯誤</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>路径中的某一项不是文件夹</source>
        <translation>路徑中的某一項不是資料夾</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>这是一个文件夹</source>
        <translation>這是一個資料夾</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹不是空的</source>
        <translation>資料夾不是空的</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件太大</source>
        <translation>檔案太大</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>符号链接的层级太多</source>
        <translation>符號連結的層級太多</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>打开的文件太多</source>
        <translation>開啟的檔案太多</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内存不足</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>系统错误：%1</source>
        <translation>系統錯誤：%1</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../src/ui/TextView.cpp" line="+19"/>
        <source>复制全部</source>
        <translation>全部複製</translation>
    </message>
</context>
<context>
    <name>TextWindows</name>
    <message>
        <location filename="../src/ui/TextWindows.cpp" line="+40"/>
        <location line="+14"/>
        <source>详细信息</source>
        <translation>詳細資訊</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>隐藏详细信息</source>
        <translation>隱藏詳細資訊</translation>
    </message>
</context>
<context>
    <name>ToolbarRow</name>
    <message>
        <location filename="../src/ui/ToolbarRow.cpp" line="+44"/>
        <source>添加</source>
        <translation>加入</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>解压</source>
        <translation>解壓縮</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>解压…</source>
        <translation>解壓縮…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>测试</source>
        <translation>測試</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>复制</source>
        <translation>複製</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动</source>
        <translation>移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>信息</source>
        <translation>資訊</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>后台任务 %@%</source>
        <translation>背景工作 %@%</translation>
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
        <translation>移動</translation>
    </message>
    <message>
        <location line="-300"/>
        <source>复制</source>
        <translation>複製</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>请先选择项目。</source>
        <translation>請先選取項目。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>移动到：</source>
        <translation>移動到：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>复制到：</source>
        <translation>複製到：</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <source>移动 %Ln 个项目到：</source>
        <translation>
            <numerusform>移動 %Ln 個項目到：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>复制 %Ln 个项目到：</source>
        <translation>
            <numerusform>複製 %Ln 個項目到：</numerusform>
        </translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+290"/>
        <source>不能从压缩包中移动，已改为复制（解压）。</source>
        <translation>無法從壓縮檔中移動，已改為複製（解壓縮）。</translation>
    </message>
    <message>
        <location line="-230"/>
        <location line="+6"/>
        <source>解压失败</source>
        <translation>解壓縮失敗</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>正在解压</source>
        <translation>正在解壓縮</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>解压未全部完成</source>
        <translation>解壓縮未全部完成</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>只能复制普通文件、文件夹和符号链接。</source>
        <translation>只能複製一般檔案、資料夾和符號連結。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+105"/>
        <location line="+17"/>
        <source>%@：%@</source>
        <translation>%@：%@</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>目标文件夹在它自己之内。</source>
        <translation>目的資料夾位於它自己之內。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%@：目标位置的「%@」就是它自己或包含它，不能替换。</source>
        <translation>%@：目的位置的「%@」就是它自己或包含它，無法取代。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>确认文件替换</source>
        <translation>確認取代檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>目标位置已存在「%@」，要替换吗？</source>
        <translation>目的位置已存在「%@」，要取代嗎？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全是</source>
        <translation>全部是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>否</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全否</source>
        <translation>全部否</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+164"/>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>这些项目已完成：</source>
        <translation>這些項目已完成：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部分项目失败</source>
        <translation>部分項目失敗</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>未能把原有项目移到废纸篓，没有替换。</source>
        <translation>無法將原有項目移到垃圾桶，沒有取代。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%@：%@（新内容在「%@」）</source>
        <translation>%@：%@（新內容在「%@」）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>正在移动</source>
        <translation>正在移動</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>正在复制</source>
        <translation>正在複製</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>添加</source>
        <translation>加入</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>复制还是移动？</source>
        <translation>複製還是移動？</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>把 %Ln 个项目放到「%@」：</source>
        <translation>
            <numerusform>把 %Ln 個項目放到「%@」：</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到这里</source>
        <translation>複製到這裡</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>移动到这里</source>
        <translation>移動到這裡</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <location filename="../src/platform/Trash.cpp" line="+158"/>
        <source>无法创建废纸篓文件夹 %1</source>
        <translation>無法建立垃圾桶資料夾 %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>「%1」所在的磁盘上没有可用的废纸篓</source>
        <translation>「%1」所在的磁碟上沒有可用的垃圾桶</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>废纸篓中同名的项目太多</source>
        <translation>垃圾桶中同名的項目太多</translation>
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
        <translation>分割檔案</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>请选择一个文件。</source>
        <translation>請選取一個檔案。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只能分割普通文件。</source>
        <translation>只能分割一般檔案。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>分卷大小（如 10M、100M、650M、4092M）：</source>
        <translation>分割大小（例如 10M、100M、650M、4092M）：</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>分割到：</source>
        <translation>分割到：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>正在分割</source>
        <translation>正在分割</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>分割完成</source>
        <translation>分割完成</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>已分割为 %Ln 个文件。</source>
        <translation>
            <numerusform>已分割為 %Ln 個檔案。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>分割失败</source>
        <translation>分割失敗</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+19"/>
        <source>合并文件</source>
        <translation>合併檔案</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>请选择第一个分卷文件（如 xxx.001）。</source>
        <translation>請選取第一個分割檔（例如 xxx.001）。</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+6"/>
        <location line="+14"/>
        <location line="+26"/>
        <source>合并失败</source>
        <translation>合併失敗</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>找不到分卷「%@」，没有合并。</source>
        <translation>找不到分割檔「%@」，沒有合併。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只能合并普通文件。</source>
        <translation>只能合併一般檔案。</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>合并 %Ln 个分卷到：</source>
        <translation>
            <numerusform>合併 %Ln 個分割檔到：</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>文件已存在</source>
        <translation>檔案已存在</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%@
要覆盖吗？</source>
        <translation>%@
要覆寫嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>覆盖</source>
        <translation>覆寫</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在合并</source>
        <translation>正在合併</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>合并完成</source>
        <translation>合併完成</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>已合并 %Ln 个分卷：
%1</source>
        <translation>
            <numerusform>已合併 %Ln 個分割檔：
%1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+5"/>
        <source>对比</source>
        <translation>比較</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>请选中两个文件（同一栏选两个，或两栏各选一个）。</source>
        <translation>請選取兩個檔案（同一欄選兩個，或兩欄各選一個）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有找到比较工具（请安装 meld、kdiff3 或 kompare）。</source>
        <translation>找不到比較工具（請安裝 meld、kdiff3 或 kompare）。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>（此压缩包没有注释）</source>
        <translation>（此壓縮檔沒有註解）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

说明：7zz 命令行不支持写入注释，这里只能查看。</source>
        <translation>

說明：7zz 命令列不支援寫入註解，這裡只能檢視。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>注释 - %@</source>
        <translation>註解 - %@</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>注释</source>
        <translation>註解</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先打开或选中一个压缩包。</source>
        <translation>請先開啟或選取一個壓縮檔。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>无法读取压缩包的注释：%@</source>
        <translation>無法讀取壓縮檔的註解：%@</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message numerus="yes">
        <location filename="../src/core/Values.cpp" line="+26"/>
        <source>%1 字节</source>
        <translation>
            <numerusform>%1 位元組</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ViewText</name>
    <message>
        <location filename="../src/core/ViewDocument.cpp" line="+233"/>
        <source>Windows-1252（西欧）</source>
        <translation>Windows-1252（西歐）</translation>
    </message>
</context>
<context>
    <name>ViewerWidget</name>
    <message>
        <location filename="../src/ui/ViewerWidget.cpp" line="+519"/>
        <source>区分大小写</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>查找：</source>
        <translation>尋找：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>上一个</source>
        <translation>上一個</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>下一个</source>
        <translation>下一個</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>上层文件夹</source>
        <translation>上層資料夾</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%@」是文件夹。</source>
        <translation>「%@」是資料夾。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%@」的名称不能交给文件系统或 7zz，无法查看。</source>
        <translation>「%@」的名稱無法交給檔案系統或 7zz，無法檢視。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>「%@」的名称不能准确地交给 7zz（压缩包中有同名项目，或名称含有换行），无法查看。</source>
        <translation>「%@」的名稱無法準確地交給 7zz（壓縮檔中有同名項目，或名稱含有換行），無法檢視。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」已加密。按 F3 打开查看器并输入密码。</source>
        <translation>「%@」已加密。按 F3 開啟檢視器並輸入密碼。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有输入密码，无法查看已加密的项目。</source>
        <translation>沒有輸入密碼，無法檢視已加密的項目。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>无法读取「%@」：%@</source>
        <translation>無法讀取「%@」：%@</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+292"/>
        <source>正在读取…</source>
        <translation>正在讀取…</translation>
    </message>
    <message>
        <location line="-253"/>
        <location line="+81"/>
        <source>正在读取图片…</source>
        <translation>正在讀取圖片…</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>只显示了前 %@ MB：这个项目更大，其余部分没有读取。</source>
        <translation>只顯示了前 %@ MB：這個項目更大，其餘部分沒有讀取。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>按 F3 打开查看器并输入密码。</source>
        <translation>按 F3 開啟檢視器並輸入密碼。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+22"/>
        <source>无法读取「%@」。</source>
        <translation>無法讀取「%@」。</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>无法显示图片「%@」：%@</source>
        <translation>無法顯示圖片「%@」：%@</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>正在查找…</source>
        <translation>正在尋找…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>找不到「%@」</source>
        <translation>找不到「%@」</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>十六进制</source>
        <translation>十六進位</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>自动换行</source>
        <translation>自動換行</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <location filename="../src/ui/ViewerWindow.cpp" line="+21"/>
        <source>文件(&amp;F)</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关闭(&amp;C)</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编码(&amp;E)</source>
        <translation>編碼(&amp;E)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示(&amp;V)</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动换行(&amp;W)</source>
        <translation>自動換行(&amp;W)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>十六进制(&amp;H)</source>
        <translation>十六進位(&amp;H)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>查找(&amp;F)…</source>
        <translation>尋找(&amp;F)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找下一个(&amp;N)</source>
        <translation>尋找下一個(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找上一个(&amp;P)</source>
        <translation>尋找上一個(&amp;P)</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+1"/>
        <source>查看器</source>
        <translation>檢視器</translation>
    </message>
</context>
<context>
    <name>WorkArea</name>
    <message>
        <location filename="../src/core/WorkArea.cpp" line="+127"/>
        <source>无法创建文件夹「%@」：%@</source>
        <translation>無法建立資料夾「%@」：%@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已有同名的链接、文件或其他用户的文件夹。</source>
        <translation>已有同名的連結、檔案或其他使用者的資料夾。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>不是文件夹。</source>
        <translation>不是資料夾。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>无法创建。</source>
        <translation>無法建立。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>无法创建文件「%@」：%@</source>
        <translation>無法建立檔案「%@」：%@</translation>
    </message>
</context>
<context>
    <name>WorkExtraction</name>
    <message>
        <location filename="../src/operations/WorkExtraction.cpp" line="+98"/>
        <source>这些项目已解压，但未能以显示的名称放入临时文件夹：
%@</source>
        <translation>這些項目已解壓縮，但無法以顯示的名稱放入暫存資料夾：
%@</translation>
    </message>
</context>
<context>
    <name>XdgAssociations</name>
    <message>
        <location filename="../src/platform/XdgAssociations.cpp" line="+167"/>
        <source>找不到 xdg-mime（xdg-utils）</source>
        <translation>找不到 xdg-mime（xdg-utils）</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>无法运行 xdg-mime：%1</source>
        <translation>無法執行 xdg-mime：%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>xdg-mime 没有响应</source>
        <translation>xdg-mime 沒有回應</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>xdg-mime 出错（%1）：%2</source>
        <translation>xdg-mime 出錯（%1）：%2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Ondrale 的桌面项没有安装：请在「Ondrale」页中点「刷新服务菜单」</source>
        <translation>Ondrale 的桌面項目沒有安裝：請在「Ondrale」分頁中按「重新整理服務選單」</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>桌面没有采用这个选择</source>
        <translation>桌面沒有採用這個選擇</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>桌面仍用 %1 打开这种文件</source>
        <translation>桌面仍以 %1 開啟這種檔案</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>没有其他应用能打开这种文件</source>
        <translation>沒有其他應用程式能開啟這種檔案</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>没有安装 %1</source>
        <translation>沒有安裝 %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法读取 %1：%2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>无法写入 %1：%2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
</context>
</TS>
