<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>AddChoices</name>
    <message>
        <location filename="../src/options/AddChoices.cpp" line="+58"/>
        <source>仅存储</source>
        <translation>無圧縮</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极速压缩</source>
        <translation>最速</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>快速压缩</source>
        <translation>高速</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>标准压缩</source>
        <translation>標準</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>最大压缩</source>
        <translation>最大</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极限压缩</source>
        <translation>超圧縮</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>添加并替换文件</source>
        <translation>ファイルを追加して置き換える</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>更新并添加文件</source>
        <translation>ファイルを更新して追加する</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>只刷新已存在的文件</source>
        <translation>既存のファイルのみ更新する</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步压缩包内容</source>
        <translation>アーカイブの内容を同期する</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>相对路径</source>
        <translation>相対パス</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>完整路径</source>
        <translation>フルパス</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>绝对路径</source>
        <translation>絶対パス</translation>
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
        <translation>アーカイブに追加</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包：</source>
        <translation>アーカイブ:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>gzip/bzip2/xz 只能压缩单个文件，请先打包成 tar。</source>
        <translation>gzip/bzip2/xz は単一のファイルしか圧縮できません。先に tar にまとめてください。</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>压缩格式：</source>
        <translation>アーカイブ形式:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩等级：</source>
        <translation>圧縮レベル:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>压缩方法：</source>
        <translation>圧縮方式:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>字典大小：</source>
        <translation>辞書サイズ:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>单词大小：</source>
        <translation>ワードサイズ:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>固实数据大小：</source>
        <translation>ソリッドブロックサイズ:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU 线程数：</source>
        <translation>CPU スレッド数:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>压缩所需内存：</source>
        <translation>圧縮に必要なメモリ:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压所需内存：</source>
        <translation>展開に必要なメモリ:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>不分卷</source>
        <translation>分割しない</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>预设</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>分卷大小：</source>
        <translation>分割サイズ:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>如 -mf=off</source>
        <translation>例: -mf=off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>参数：</source>
        <translation>パラメーター:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>更新方式：</source>
        <translation>更新方法:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>路径模式：</source>
        <translation>パスモード:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>创建自释放程序（macOS 不支持）</source>
        <translation>自己展開形式で作成（ここでは利用不可）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩后删除源文件（移到废纸篓）</source>
        <translation>圧縮後に元のファイルを削除（ゴミ箱へ移動）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>跟随符号链接（存入链接指向的文件）</source>
        <translation>シンボリックリンクをたどる（リンク先のファイルを格納）</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>加密</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>输入密码：</source>
        <translation>パスワードを入力:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重新输入：</source>
        <translation>パスワードを再入力:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示密码</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>加密方法：</source>
        <translation>暗号化方式:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>加密文件名</source>
        <translation>ファイル名を暗号化</translation>
    </message>
    <message numerus="yes">
        <location line="+27"/>
        <source>将添加 %Ln 个项目</source>
        <translation>
            <numerusform>%Ln 個の項目を追加します</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>取消</source>
        <translation>キャンセル</translation>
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
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>两次输入的密码不同。</source>
        <translation>入力した 2 つのパスワードが異なります。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>参数无效</source>
        <translation>無効なパラメーター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”不是开关。参数须以“-”开头，用空格分隔。</source>
        <translation>「%@」はスイッチではありません。パラメーターは「-」で始め、スペースで区切ってください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>密码无效</source>
        <translation>無効なパスワード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>zip 加密只能使用 ASCII 字符（英文字母、数字和符号）的密码。请换一个密码，或改用 7z 格式。</source>
        <translation>zip の暗号化では ASCII 文字（英字、数字、記号）のパスワードしか使えません。別のパスワードにするか、7z 形式を使用してください。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>压缩包已存在</source>
        <translation>アーカイブはすでに存在します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”已存在。压缩的 tar 包只能新建，不能再往里添加文件。请换一个名称。</source>
        <translation>「%@」はすでに存在します。圧縮された tar アーカイブは新規作成しかできず、ファイルを追加することはできません。別の名前を指定してください。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>不能添加到自身</source>
        <translation>自分自身には追加できません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包“%@”是要添加的项目之一，或在其中。请换一个名称或位置。</source>
        <translation>アーカイブ「%@」は追加する項目の 1 つか、その中にあります。別の名前か場所を選んでください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>不能压缩符号链接</source>
        <translation>シンボリックリンクは圧縮できません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”是符号链接。gzip、bzip2 和 xz 只能压缩文件的内容，不能保存链接本身。请改用 tar 或 7z 等格式，或勾选“跟随符号链接”以压缩它指向的文件。</source>
        <translation>「%@」はシンボリックリンクです。gzip、bzip2、xz はファイルの内容しか圧縮できず、リンクそのものは保存できません。tar や 7z などの形式を使うか、「シンボリックリンクをたどる」をオンにしてリンク先のファイルを圧縮してください。</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../src/operations/ItemsFlow.cpp" line="+321"/>
        <source>正在压缩 %@</source>
        <translation>%@ を圧縮しています</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>正在测试 %@</source>
        <translation>%@ をテストしています</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>压缩包检查失败</source>
        <translation>アーカイブの検査に失敗しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新压缩包没有通过测试，源文件没有删除。</source>
        <translation>新しいアーカイブがテストに合格しなかったため、元のファイルは削除されませんでした。</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+10"/>
        <source>添加</source>
        <translation>追加</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>当前在压缩包内。请把文件拖进来，或在另一栏选中文件后按 F5。</source>
        <translation>現在アーカイブの中にいます。ここにファイルをドラッグするか、もう一方のペインでファイルを選択して F5 キーを押してください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>请先选择要压缩的文件或文件夹。</source>
        <translation>先に圧縮するファイルまたはフォルダーを選択してください。</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+15"/>
        <source>添加失败</source>
        <translation>追加に失敗しました</translation>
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
        <translation>自動</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>非固实</source>
        <translation>非ソリッド</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>固实</source>
        <translation>ソリッド</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <location filename="../src/ui/AddressBar.cpp" line="+30"/>
        <source>上一级 (⌫)</source>
        <translation>上へ (⌫)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>文件夹历史</source>
        <translation>フォルダーの履歴</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>地址</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>筛选</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>只显示名称含有此文字的项目；可用 * 和 ?。Esc 清除。</source>
        <translation>名前にこの文字を含む項目だけを表示します。* と ? も使えます。Esc で解除。</translation>
    </message>
</context>
<context>
    <name>AppMenus</name>
    <message>
        <location filename="../src/ui/AppMenus.cpp" line="+92"/>
        <source>文件(&amp;F)</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑(&amp;E)</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示(&amp;V)</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前往(&amp;G)</source>
        <translation>移動(&amp;G)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>窗口(&amp;W)</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>性能基准测试(&amp;B)</source>
        <translation>ベンチマーク(&amp;B)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>帮助(&amp;H)</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>新建文件夹(&amp;N)</source>
        <translation>新しいフォルダー(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件(&amp;W)</source>
        <translation>新しいファイル(&amp;W)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>打开(&amp;O)</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打开压缩包(&amp;R)…</source>
        <translation>アーカイブを開く(&amp;R)…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>在压缩包内浏览(&amp;B)</source>
        <translation>アーカイブの中を表示(&amp;B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用默认应用打开(&amp;D)</source>
        <translation>既定のアプリケーションで開く(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查看(&amp;F)</source>
        <translation>ビューアーで表示(&amp;F)</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>快速查看(&amp;Y)</source>
        <translation>クイックビュー(&amp;Y)</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>添加到压缩包(&amp;A)…</source>
        <translation>アーカイブに追加(&amp;A)…</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>标签页(&amp;T)</source>
        <translation>タブ(&amp;T)</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>解压(&amp;X)…</source>
        <translation>展開(&amp;X)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>测试压缩包(&amp;T)</source>
        <translation>アーカイブをテスト(&amp;T)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示简介(&amp;I)</source>
        <translation>情報を見る(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重命名(&amp;E)</source>
        <translation>名前の変更(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>批量重命名(&amp;U)…</source>
        <translation>名前の一括変更(&amp;U)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>撤销上次重命名(&amp;Z)</source>
        <translation>直前の名前の変更を取り消す(&amp;Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到(&amp;C)…</source>
        <translation>指定先にコピー(&amp;C)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>移动到(&amp;V)…</source>
        <translation>指定先に移動(&amp;V)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>移到废纸篓(&amp;H)</source>
        <translation>ゴミ箱へ移動(&amp;H)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>永久删除(&amp;L)…</source>
        <translation>完全に削除(&amp;L)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>校验和(&amp;K)</source>
        <translation>チェックサム(&amp;K)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>全部算法(&amp;A)</source>
        <translation>すべてのアルゴリズム(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>分割文件(&amp;S)…</source>
        <translation>ファイルを分割(&amp;S)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>合并文件(&amp;G)…</source>
        <translation>ファイルを結合(&amp;G)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>比较文件(&amp;P)</source>
        <translation>ファイルを比較(&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包注释(&amp;M)…</source>
        <translation>アーカイブのコメント(&amp;M)…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>退出 Ondrale(&amp;Q)</source>
        <translation>Ondrale を終了(&amp;Q)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>剪切(&amp;T)</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>拷贝(&amp;C)</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>粘贴(&amp;P)</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>全选(&amp;A)</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消全选(&amp;N)</source>
        <translation>選択を解除(&amp;N)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>反向选择(&amp;I)</source>
        <translation>選択を反転(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按名称选择(&amp;S)…</source>
        <translation>名前で選択(&amp;S)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按名称取消选择(&amp;D)…</source>
        <translation>名前で選択解除(&amp;D)…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>筛选(&amp;F)</source>
        <translation>フィルター(&amp;F)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>设置(&amp;E)…</source>
        <translation>設定(&amp;E)…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>为图标(&amp;I)</source>
        <translation>アイコン(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为小图标(&amp;M)</source>
        <translation>小さいアイコン(&amp;M)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为列表(&amp;L)</source>
        <translation>一覧(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为详细信息(&amp;D)</source>
        <translation>詳細(&amp;D)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>排序方式(&amp;O)</source>
        <translation>並べ替え(&amp;O)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称(&amp;N)</source>
        <translation>名前(&amp;N)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>种类(&amp;K)</source>
        <translation>種類(&amp;K)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>修改日期(&amp;M)</source>
        <translation>更新日時(&amp;M)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>大小(&amp;S)</source>
        <translation>サイズ(&amp;S)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>交换两栏(&amp;W)</source>
        <translation>ペインを入れ替え(&amp;W)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>隐藏双栏(&amp;U)</source>
        <translation>デュアルペインを隠す(&amp;U)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示双栏(&amp;U)</source>
        <translation>デュアルペインを表示(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>隐藏功能键栏(&amp;K)</source>
        <translation>ファンクションキーバーを隠す(&amp;K)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示功能键栏(&amp;K)</source>
        <translation>ファンクションキーバーを表示(&amp;K)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>隐藏隐藏文件(&amp;H)</source>
        <translation>隠しファイルを表示しない(&amp;H)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示隐藏文件(&amp;H)</source>
        <translation>隠しファイルを表示(&amp;H)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>刷新(&amp;R)</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>新建标签页(&amp;N)</source>
        <translation>新しいタブ(&amp;N)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭标签页(&amp;C)</source>
        <translation>タブを閉じる(&amp;C)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>下一个标签页(&amp;X)</source>
        <translation>次のタブ(&amp;X)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>上一个标签页(&amp;P)</source>
        <translation>前のタブ(&amp;P)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只有一个标签页时隐藏标签栏(&amp;H)</source>
        <translation>タブが 1 つのときはタブバーを隠す(&amp;H)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>后退(&amp;B)</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>前进(&amp;F)</source>
        <translation>進む(&amp;F)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>上层文件夹(&amp;E)</source>
        <translation>親フォルダー(&amp;E)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>输入地址(&amp;I)</source>
        <translation>アドレスを入力(&amp;I)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>个人(&amp;H)</source>
        <translation>ホーム(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>桌面(&amp;D)</source>
        <translation>デスクトップ(&amp;D)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>下载(&amp;L)</source>
        <translation>ダウンロード(&amp;L)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>根目录(&amp;R)</source>
        <translation>ルート(&amp;R)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>最近使用的文件夹(&amp;C)</source>
        <translation>最近使ったフォルダー(&amp;C)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>前往文件夹(&amp;G)…</source>
        <translation>フォルダーへ移動(&amp;G)…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>前往文件夹</source>
        <translation>フォルダーへ移動</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入路径：</source>
        <translation>パスを入力:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>搜索(&amp;S)…</source>
        <translation>検索(&amp;S)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>比较文件夹(&amp;O)…</source>
        <translation>フォルダーを比較(&amp;O)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>添加到收藏夹(&amp;A)</source>
        <translation>お気に入りに追加(&amp;A)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>收藏位置 &amp;%@</source>
        <translation>お気に入り &amp;%@</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>键盘快捷键(&amp;K)</source>
        <translation>キーボードショートカット(&amp;K)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>键盘快捷键</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>关于 Ondrale(&amp;A)</source>
        <translation>Ondrale について(&amp;A)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SHORTCUT_HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>文件列表中</source>
        <translation>ファイル一覧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜单</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按 Esc 关闭此窗口。</source>
        <translation>Esc キーを押すとこのウィンドウを閉じます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>版本 %@</source>
        <translation>バージョン %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ondrale</source>
        <translation>Ondrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linux 压缩/解压文件管理器</source>
        <translation>Linux 用アーカイブ・ファイルマネージャー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>压缩引擎：</source>
        <translation>圧縮エンジン:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7-Zip 的许可证随 7zip 软件包安装在 /usr/share/doc/7zip/；源代码见 https://www.7-zip.org/。</source>
        <translation>7-Zip のライセンスは 7zip パッケージとともに /usr/share/doc/7zip/ にインストールされています。ソースコードは https://www.7-zip.org/ にあります。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>关于 Ondrale</source>
        <translation>Ondrale について</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <location filename="../src/operations/AppModel.cpp" line="+846"/>
        <source>选择</source>
        <translation>選択</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消选择</source>
        <translation>選択解除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>通配符（如 *.txt）：</source>
        <translation>ワイルドカード（例: *.txt）:</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>文件夹历史</source>
        <translation>フォルダーの履歴</translation>
    </message>
    <message>
        <location line="-166"/>
        <location line="+166"/>
        <source>打开</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="-776"/>
        <source>正在更新 %@</source>
        <translation>%@ を更新しています</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>请稍候</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>すでにタスクを実行中です。</translation>
    </message>
    <message>
        <location line="+586"/>
        <source>没有应用程序能打开「%@」。</source>
        <translation>「%@」を開けるアプリケーションがありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>也没有安装声明能打开这种文件的应用程序。</source>
        <translation>この種類のファイルを開けると宣言しているアプリケーションもインストールされていません。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>无法打开</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>未能启动「%@」。</source>
        <translation type="vanished">「%@」を起動できませんでした。</translation>
    </message>
    <message>
        <location line="-613"/>
        <location line="+836"/>
        <source>不能修改</source>
        <translation>変更できません</translation>
    </message>
    <message>
        <source>「%@」是压缩的 tar 包，只能整体读取，不能在其中添加、删除或重命名项目。请解压后修改，再重新压缩。</source>
        <translation type="vanished">「%@」は圧縮された tar アーカイブで、全体としてしか読み込めないため、項目の追加、削除、名前の変更はできません。展開してから変更し、もう一度圧縮してください。</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>解压</source>
        <translation>展開</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包文件。</source>
        <translation>先にアーカイブファイルを選択してください。</translation>
    </message>
    <message>
        <source>不能修改压缩包内的压缩包。</source>
        <translation type="vanished">アーカイブ内のアーカイブは変更できません。</translation>
    </message>
    <message>
        <source>「%@」只能浏览、解压和测试，改动无法写回它所在的压缩包。</source>
        <translation type="vanished">「%@」は表示、展開、テストのみ可能です。変更内容をそれを含むアーカイブに書き戻すことはできません。</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>未能移到废纸篓</source>
        <translation>ゴミ箱へ移動できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些项目没有移动，仍在原处：</source>
        <translation>次の項目は移動されず、元の場所に残っています:</translation>
    </message>
</context>
<context>
    <name>ArchiveRewrite</name>
    <message>
        <location line="-941"/>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="+829"/>
        <source>「%@」的路径不能用来放回压缩包。</source>
        <translation>「%@」のパスはアーカイブに戻すために使えません。</translation>
    </message>
    <message>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="-555"/>
        <source>7zz 只能读取「%@」这种格式，不能写入，所以改动无法保存到其中。</source>
        <translation>7zz は「%@」の形式を読み取れますが書き込めないため、変更をそこに保存できません。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>「%@」不是完好的 ar 归档。</source>
        <translation>「%@」は正常な ar アーカイブではありません。</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>「%@」中没有「%@」。</source>
        <translation>「%@」に「%@」はありません。</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%@ 以退出码 %@ 结束。</source>
        <translation>%@ は終了コード %@ で終了しました。</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>「%@」是 %@ 压缩的 tar 包。7zz 不能写入这种压缩，也没有找到能写入它的程序，所以无法改动它。</source>
        <translation>「%@」は %@ で圧縮された tar アーカイブです。7zz はこの圧縮を書き込めず、書き込めるプログラムも見つからないため、変更できません。</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>压缩包「%@」没有改变。</source>
        <translation>アーカイブ「%@」は変更されていません。</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>磁盘空间不足：改写「%@」约需 %@，「%@」所在的磁盘只有 %@ 可用。</source>
        <translation>ディスク容量が足りません：「%@」の書き直しには約 %@ 必要ですが、「%@」のディスクの空きは %@ だけです。</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>新的「%@」没有通过测试。</source>
        <translation>新しい「%@」はテストに合格しませんでした。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>7zz 没有把「%@」解压成一个 tar 文件。</source>
        <translation>7zz は「%@」を 1 つの tar ファイルに展開しませんでした。</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>改写期间「%@」被其他程序改动了。为了不覆盖那些改动，改写已放弃。</source>
        <translation>書き直しの間に「%@」が別のプログラムによって変更されました。その変更を上書きしないよう、書き直しを中止しました。</translation>
    </message>
</context>
<context>
    <name>AssocView</name>
    <message>
        <location filename="../src/ui/AssocView.cpp" line="+108"/>
        <source>用 Ondrale 打开以下类型的文件（双击打开）：</source>
        <translation>次の種類のファイルを Ondrale で開く（ダブルクリック時）:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>全部选中</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部取消</source>
        <translation>すべて解除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>刷新</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>取消关联会把该类型交还给系统「归档实用工具」。macOS 可能会弹窗请你确认。</source>
        <translation>関連付けを解除すると、その種類は以前に開いていたアプリケーションに戻ります。ない場合はデスクトップのアーカイブツールに戻ります。</translation>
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
        <translation>ベンチマークが完了しました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>基准测试完成：总评分 %1 MIPS。</source>
        <translation>ベンチマークが完了しました：総合評価 %1 MIPS。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>基准测试完成：总评分 %1 MIPS（压缩 %2 MIPS，解压 %3 MIPS）。</source>
        <translation>ベンチマークが完了しました：総合評価 %1 MIPS（圧縮 %2 MIPS、展開 %3 MIPS）。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>重新开始</source>
        <translation>再実行</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>字典大小：</source>
        <translation>辞書サイズ:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU 线程数：</source>
        <translation>CPU スレッド数:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rating（MIPS）越高越好。</source>
        <translation>Rating（MIPS）は高いほど良好です。</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>基准测试已停止。</source>
        <translation>ベンチマークを停止しました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>基准测试没有完成。</source>
        <translation>ベンチマークは完了しませんでした。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>性能基准测试</source>
        <translation>ベンチマーク</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <location filename="../src/ui/CompareDialog.cpp" line="+56"/>
        <source>删除左侧</source>
        <translation>左側を削除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除右侧</source>
        <translation>右側を削除</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>不同（文件与文件夹）</source>
        <translation>異なる（ファイルとフォルダー）</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>名称</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧大小</source>
        <translation>左側のサイズ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧修改时间</source>
        <translation>左側の更新日時</translation>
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
        <translation>右側のサイズ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右侧修改时间</source>
        <translation>右側の更新日時</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>不同步</source>
        <translation>同期しない</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>连同其中的 %Ln 个项目</source>
        <translation>
            <numerusform>中の %Ln 個の項目を含む</numerusform>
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
        <translation>コピーするデータ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>说明</source>
        <translation>説明</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>复制到%@（%@）：%@，共 %@</source>
        <translation>%@（%@）へコピー：%@、合計 %@</translation>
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
            <numerusform>%Ln 個の項目</numerusform>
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
        <translation>（アーカイブから削除）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>（移到废纸篓）</source>
        <translation>（ゴミ箱へ移動）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除左侧：%@</source>
        <translation>左側を削除：%@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除右侧：%@</source>
        <translation>右側を削除：%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>被替换的文件先移到废纸篓（压缩包中的由 7-Zip 替换）；删除在所有复制完成之后进行。</source>
        <translation>置き換えられるファイルは先にゴミ箱へ移動します（アーカイブ内は 7-Zip が置き換えます）。削除はすべてのコピーが完了してから行います。</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln 个项目不能同步（已标出原因），不会处理。</source>
        <translation>
            <numerusform>%Ln 個の項目は同期できないため（理由を表示しています）、処理しません。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>没有要同步的项目。</source>
        <translation>同期する項目がありません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>比较文件夹</source>
        <translation>フォルダーを比較</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按大小和修改时间</source>
        <translation>サイズと更新日時</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按内容</source>
        <translation>内容</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>包括子文件夹</source>
        <translation>サブフォルダーを含める</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>重新比较</source>
        <translation>再比較</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>比较方式：</source>
        <translation>比較方法：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>显示：</source>
        <translation>表示：</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>全部设为</source>
        <translation>すべてを設定</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>为当前显示的所有项目选择同一种操作。</source>
        <translation>表示中のすべての項目に同じ操作を選びます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>同步…</source>
        <translation>同期…</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+14"/>
        <source>正在比较…</source>
        <translation>比較しています…</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%@ (%@)</source>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>比较已停止。</source>
        <translation>比較を中止しました。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>重新比较的结果：</source>
        <translation>再比較の結果：</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>同步预览</source>
        <translation>同期のプレビュー</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>开始同步</source>
        <translation>同期を開始</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>正在同步…</source>
        <translation>同期しています…</translation>
    </message>
</context>
<context>
    <name>CompareFlow</name>
    <message>
        <location filename="../src/operations/CompareFlow.cpp" line="+68"/>
        <source>%@：目标文件夹已不存在。</source>
        <translation>%@：コピー先のフォルダーがなくなっています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%@：比较之后目标位置出现了同名项目，没有替换。</source>
        <translation>%@：比較の後でコピー先に同じ名前の項目ができたため、置き換えませんでした。</translation>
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
        <translation>既存の項目をゴミ箱へ移動できなかったため、置き換えませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%@：%@（新内容在「%@」）</source>
        <translation>%@: %@（新しい内容は「%@」にあります）</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+22"/>
        <source>比较文件夹</source>
        <translation>フォルダーを比較</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>请先显示双栏：比较的是左右两栏显示的位置。</source>
        <translation>先に 2 つのペインを表示してください。比較するのは左右のペインに表示されている場所です。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>「%@」和「%@」是同一个位置，或一个在另一个之内，不能比较。</source>
        <translation>「%@」と「%@」は同じ場所か、一方が他方の中にあるため、比較できません。</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>同步</source>
        <translation>同期</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>没有要同步的项目。</source>
        <translation>同期する項目がありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请稍候</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>別のタスクが実行中です。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>同步未全部完成</source>
        <translation>同期は完了していません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步已取消，之后的步骤都没有进行。</source>
        <translation>同期を取り消しました。その後の手順は実行していません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步未全部完成：出错的步骤之后（包括删除）都没有进行。</source>
        <translation>同期は完了していません。失敗した手順以降（削除を含む）は実行していません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步已完成。</source>
        <translation>同期が完了しました。</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>正在清理</source>
        <translation>後片付けしています</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>正在解压</source>
        <translation>展開しています</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>正在复制</source>
        <translation>コピーしています</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>正在准备添加</source>
        <translation>追加の準備をしています</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>正在添加到压缩包</source>
        <translation>アーカイブに追加しています</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在从压缩包删除</source>
        <translation>アーカイブから削除しています</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>正在移到废纸篓</source>
        <translation>ゴミ箱へ移動しています</translation>
    </message>
</context>
<context>
    <name>Comparer</name>
    <message>
        <location filename="../src/operations/Comparison.cpp" line="+265"/>
        <source>名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>名前が有効な UTF-8 テキストではないため、パスで指定できません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>它不是普通文件、文件夹或符号链接。</source>
        <translation>通常のファイル、フォルダー、シンボリックリンクのいずれでもありません。</translation>
    </message>
    <message>
        <location line="+208"/>
        <location line="+156"/>
        <source>7-Zip 列出这个成员的名称与存储的不同（名称含有换行符，或以旧编码存储且首尾有空白），无法单独指明它。</source>
        <translation>7-Zip はこのメンバーの名前を保存時とは異なる形で一覧します（改行を含むか、旧コードページで保存され先頭か末尾に空白があります）。単独で指定できません。</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>无法读取「%@」：%@</source>
        <translation>「%@」を読み込めません: %@</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>「%@」需要密码，请先在栏中打开它。</source>
        <translation>「%@」にはパスワードが必要です。先にペインで開いてください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无法列出「%@」的内容：%@</source>
        <translation>「%@」の内容を一覧できません：%@</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包中没有文件夹「%@」。</source>
        <translation>アーカイブにフォルダー「%@」がありません。</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>仅在左侧</source>
        <translation>左側のみ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>仅在右侧</source>
        <translation>右側のみ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧较新</source>
        <translation>左側が新しい</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右侧较新</source>
        <translation>右側が新しい</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>不同</source>
        <translation>異なる</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>相同</source>
        <translation>同じ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>只按名称比较：两侧都有的项目视为相同。</source>
        <translation>名前だけで比較しました。両側にある項目は同じとみなします。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按大小和修改时间比较。</source>
        <translation>サイズと更新日時で比較しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>按内容比较：大小和 CRC32 校验和相同的文件视为相同，内容不同时再看修改时间。</source>
        <translation>内容で比較しました。サイズと CRC32 チェックサムが同じファイルは同じとみなし、内容が異なる場合は更新日時で判断します。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>时间精确到秒。</source>
        <translation>日時は秒単位で比較します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包的列表只给出分钟，时间相差不到一分钟视为相同。</source>
        <translation>アーカイブの一覧は分までしか示さないため、1 分未満の差は同じとみなします。</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>时间相差不超过 %n 秒视为相同：压缩包记录的时间只精确到 %n 秒。</source>
        <translation>
            <numerusform>%n 秒以内の差は同じとみなします。アーカイブは日時を %n 秒単位でしか記録しません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n 个项目无法读取，未能比较。</source>
        <translation>
            <numerusform>%n 個の項目は読み取れず、比較できませんでした。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopPlatform</name>
    <message>
        <location filename="../src/platform/DesktopPlatform.cpp" line="+108"/>
        <source>没有安装应用「%@」。</source>
        <translation>アプリケーション「%@」はインストールされていません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法从「%@」的描述中得到可运行的命令。</source>
        <translation>「%@」の説明から実行できるコマンドを得られません。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法启动「%@」。</source>
        <translation>「%@」を起動できません。</translation>
    </message>
</context>
<context>
    <name>EditFlow</name>
    <message>
        <location filename="../src/operations/EditFlow.cpp" line="+33"/>
        <source>编辑</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择要编辑的文件。</source>
        <translation>先に編集するファイルを選択してください。</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+7"/>
        <source>无法编辑</source>
        <translation>編集できません</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>没有应用能打开「%@」这类文件（%@）。</source>
        <translation>「%@」のような種類のファイル（%@）を開けるアプリケーションはありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%@」没有打开。</source>
        <translation>「%@」は開かれませんでした。</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <location filename="../src/core/EngineProcess.cpp" line="+196"/>
        <source>无法启动 7zz。</source>
        <translation>7zz を起動できません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>找不到 7zz：%@</source>
        <translation>7zz が見つかりません: %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+26"/>
        <source>无法运行 7zz：%@</source>
        <translation>7zz を実行できません: %@</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>「%@」不是普通文件（可能是命名管道或设备），7-Zip 不能读取它。</source>
        <translation>「%@」は通常のファイルではない（名前付きパイプまたはデバイスの可能性があります）ため、7-Zip で読み込めません。</translation>
    </message>
    <message>
        <source>此系统上不能以数据流方式读取压缩包。</source>
        <translation type="vanished">このシステムではアーカイブをストリームとして読み込めません。</translation>
    </message>
</context>
<context>
    <name>EngineErrors</name>
    <message>
        <location filename="../src/core/EngineErrors.cpp" line="+527"/>
        <source>「%1」的数据已损坏（校验和不符）。</source>
        <translation>「%1」のデータが壊れています（チェックサムが一致しません）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据已损坏。</source>
        <translation>「%1」のデータが壊れています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」无法解开：密码不对，或数据已损坏。</source>
        <translation>「%1」を復号できません：パスワードが違うか、データが壊れています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的密码不对。</source>
        <translation>「%1」のパスワードが違います。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开「%1」：密码不对，或压缩包已损坏。</source>
        <translation>「%1」を開けません：パスワードが違うか、アーカイブが壊れています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」使用了 7zz 不支持的压缩方法。</source>
        <translation>「%1」は 7zz が対応していない圧縮方式を使っています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」使用了 7zz 不支持的功能。</source>
        <translation>「%1」は 7zz が対応していない機能を使っています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的文件头已损坏。</source>
        <translation>「%1」のヘッダーが壊れています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」不是压缩包，或者是 7zz 不认识的格式。</source>
        <translation>「%1」はアーカイブではないか、7zz が知らない形式です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」不是有效的 %2 压缩包。</source>
        <translation>「%1」は有効な %2 アーカイブではありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」已损坏，无法作为 %2 压缩包打开。</source>
        <translation>「%1」は壊れているため、%2 アーカイブとして開けません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%1」所在的分卷不全：缺少后面的分卷，或某一卷不完整。</source>
        <translation>「%1」の分割ボリュームがそろっていません：後続のボリュームがないか、どれかが不完全です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%1」不完整：数据提前结束。</source>
        <translation>「%1」は不完全です：データが途中で終わっています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>缺少分卷「%1」。</source>
        <translation>ボリューム「%1」がありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开分卷「%1」。</source>
        <translation>ボリューム「%1」を開けません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据不在这些分卷中：可能缺少分卷。</source>
        <translation>「%1」のデータがこれらのボリュームにありません：ボリュームが足りない可能性があります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」缺少开头的部分：它可能是分卷压缩包中后面的一卷。</source>
        <translation>「%1」の先頭部分がありません：分割アーカイブの後続ボリュームかもしれません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法确认「%1」从哪里开始：前面可能缺少数据。</source>
        <translation>「%1」の開始位置を確認できません：前のデータが欠けている可能性があります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据之后还有多余的内容。</source>
        <translation>「%1」のデータの後に余分な内容があります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」中的压缩包前面还有其他数据。</source>
        <translation>「%1」内のアーカイブの前に別のデータがあります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>链接「%1」指向「%2」，会写到解压位置之外，已跳过。</source>
        <translation>リンク「%1」は展開先の外にある「%2」を指しているため、スキップしました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>链接「%1」（指向「%2」）要经由另一个链接写入，可能写到解压位置之外，已跳过。</source>
        <translation>リンク「%1」（「%2」を指す）は別のリンクを経由して書き込まれ、展開先の外に出る可能性があるため、スキップしました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%1」是指向符号链接的硬链接，已跳过。</source>
        <translation>「%1」はシンボリックリンクへのハードリンクのため、スキップしました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法写入「%1」。</source>
        <translation>「%1」に書き込めません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建文件夹「%1」。</source>
        <translation>フォルダー「%1」を作成できません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建目标文件夹「%1」。</source>
        <translation>保存先フォルダー「%1」を作成できません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法替换已有的「%1」。</source>
        <translation>既存の「%1」を置き換えられません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建链接「%1」。</source>
        <translation>リンク「%1」を作成できません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法设置「%1」的属性。</source>
        <translation>「%1」の属性を設定できません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法读取「%1」。</source>
        <translation>「%1」を読み込めません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开「%1」。</source>
        <translation>「%1」を開けません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建文件「%1」。</source>
        <translation>ファイル「%1」を作成できません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法用新写好的压缩包替换「%1」。</source>
        <translation>新しく書き込んだアーカイブで「%1」を置き換えられません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」是只读文件。</source>
        <translation>「%1」は読み取り専用ファイルです。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有与压缩包同名的文件夹。</source>
        <translation>アーカイブと同じ名前のフォルダーがすでにあります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>不能把压缩包加入它自己。</source>
        <translation>アーカイブをそれ自身に追加することはできません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>要加入的项目中有多个名为「%1」的项目。</source>
        <translation>追加する項目の中に「%1」という名前の項目が複数あります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包中有多个名为「%1」的项目。</source>
        <translation>アーカイブに「%1」という名前の項目が複数あります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」超过了这种格式 4 GB 的上限。</source>
        <translation>「%1」はこの形式の上限 4 GB を超えています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7zz 不能对「%1」这种压缩包执行这项操作。</source>
        <translation>7zz は「%1」のような形式のアーカイブにこの操作を行えません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7zz 不能修改分卷压缩包「%1」。</source>
        <translation>7zz は分割アーカイブ「%1」を変更できません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内存不足。</source>
        <translation>メモリーが不足しています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解压「%1」需要的内存超过了允许的上限，已跳过。</source>
        <translation>「%1」の展開には許可された上限を超えるメモリーが必要なため、スキップしました。</translation>
    </message>
</context>
<context>
    <name>EngineOutcome</name>
    <message>
        <location filename="../src/core/EngineOutcome.cpp" line="+131"/>
        <source>压缩包的数据之后还有多余的内容，已忽略。</source>
        <translation>アーカイブのデータの後に余分な内容がありました。無視しました。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>7zz 已被终止（信号 %1）</source>
        <translation>7zz が強制終了されました（シグナル %1）</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>压缩包不完整：数据提前结束</source>
        <translation>アーカイブが不完全です：データが途中で終わっています</translation>
    </message>
    <message>
        <source>测试发现错误</source>
        <translation type="vanished">テストでエラーが見つかりました</translation>
    </message>
    <message>
        <source>测试发现错误：%@</source>
        <translation type="vanished">テストでエラーが見つかりました: %@</translation>
    </message>
    <message>
        <source>测试通过</source>
        <translation type="vanished">テストに合格しました</translation>
    </message>
    <message>
        <source>测试通过：%1，%2</source>
        <translation type="vanished">テストに合格しました: %1、%2</translation>
    </message>
    <message numerus="yes">
        <location line="+242"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln 個のアーカイブ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln 个文件</source>
        <translation>
            <numerusform>%Ln 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>测试通过：%Ln 个文件</source>
        <translation type="vanished">
            <numerusform>テストに合格しました: %Ln 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-192"/>
        <source>另有 %n 处问题，详见详细信息。</source>
        <translation>
            <numerusform>ほかに %n 件の問題があります。詳細をご覧ください。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>无法启动 7zz。</source>
        <translation>7zz を起動できません。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>7zz 报告了错误。</source>
        <translation>7zz がエラーを報告しました。</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>压缩包有错误。</source>
        <translation>アーカイブにエラーがあります。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包有错误：%@</source>
        <translation>アーカイブにエラーがあります：%@</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>压缩包没有错误。</source>
        <translation>アーカイブにエラーはありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1都没有错误：%2。</source>
        <translation>%1 にエラーはありません：%2。</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>压缩包没有错误：%Ln 个文件。</source>
        <translation>
            <numerusform>アーカイブにエラーはありません：%Ln 個のファイル。</numerusform>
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
        <translation>7zz の報告：</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>解压出错</source>
        <translation>展開エラー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩出错</source>
        <translation>圧縮エラー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名失败</source>
        <translation>名前の変更に失敗しました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除失败</source>
        <translation>削除に失敗しました</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>密码错误</source>
        <translation>パスワードが違います</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入正确的密码后重试。</source>
        <translation>正しいパスワードを入力して、もう一度やり直してください。</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <location filename="../src/panes/Entry.cpp" line="+97"/>
        <source>是</source>
        <translation>はい</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>否</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>EntryModel</name>
    <message>
        <location filename="../src/ui/EntryModel.cpp" line="+40"/>
        <source>名称</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大小</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩后大小</source>
        <translation>圧縮後のサイズ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>修改时间</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>创建时间</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>属性</source>
        <translation>属性</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>方法</source>
        <translation>方式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>加密</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>注释</source>
        <translation>コメント</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>所在文件夹</source>
        <translation>場所</translation>
    </message>
</context>
<context>
    <name>ExtractConflicts</name>
    <message>
        <location filename="../src/operations/ExtractConflicts.cpp" line="+293"/>
        <source>是</source>
        <translation>はい</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全是</source>
        <translation>すべてはい</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>否</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全否</source>
        <translation>すべていいえ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名</source>
        <translation>自動的に名前を変更</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全部自动重命名</source>
        <translation>すべて自動で名前を変更</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>目标文件夹已包含同名文件：
%@</source>
        <translation>展開先フォルダーには同じ名前のファイルがすでにあります:
%@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是否用压缩包中的文件替换已有文件？</source>
        <translation>既存のファイルをアーカイブ内のファイルで置き換えますか？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>确认文件替换</source>
        <translation>ファイルの置き換えの確認</translation>
    </message>
</context>
<context>
    <name>ExtractDialog</name>
    <message>
        <location filename="../src/ui/ExtractDialog.cpp" line="+52"/>
        <location line="+8"/>
        <source>解压：%@</source>
        <translation>展開: %@</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+162"/>
        <source>解压到：</source>
        <translation>展開先:</translation>
    </message>
    <message>
        <location line="-148"/>
        <source>「*」会替换成各压缩包的名称</source>
        <translation>「*」は各アーカイブの名前に置き換えられます</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在检查目标文件夹…</source>
        <translation>展開先フォルダーを確認しています…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>路径模式：</source>
        <translation>パスモード:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消除重复的根文件夹</source>
        <translation>重複したルートフォルダーを除去</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>覆盖方式：</source>
        <translation>上書きモード:</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>只解压选中的 %Ln 个项目</source>
        <translation>
            <numerusform>選択した %Ln 個の項目のみ展開</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>密码</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>显示密码</source>
        <translation>パスワードを表示</translation>
    </message>
</context>
<context>
    <name>ExtractFlow</name>
    <message>
        <location filename="../src/operations/ExtractFlow.cpp" line="+209"/>
        <source>密码错误</source>
        <translation>パスワードが違います</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入正确的密码后重试。</source>
        <translation>正しいパスワードを入力して、もう一度やり直してください。</translation>
    </message>
    <message>
        <location line="+88"/>
        <location line="+398"/>
        <source>解压失败</source>
        <translation>展開に失敗しました</translation>
    </message>
    <message>
        <location line="-385"/>
        <location line="+400"/>
        <source>正在解压 %@</source>
        <translation>%@ を展開しています</translation>
    </message>
    <message>
        <location line="-317"/>
        <source>这些项目已解压，但未能放到「%@」中：
%@</source>
        <translation>次の項目は展開されましたが、「%@」に配置できませんでした:
%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>它们留在「%@」中。</source>
        <translation>これらは「%@」に残っています。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解压未全部完成</source>
        <translation>展開は完全には終了しませんでした</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>解压</source>
        <translation>展開</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包。</source>
        <translation>先にアーカイブを選択してください。</translation>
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
        <translation>展開しましたが、警告があります</translation>
    </message>
</context>
<context>
    <name>ExtractOptions</name>
    <message>
        <location filename="../src/options/ExtractOptions.cpp" line="+10"/>
        <source>提示覆盖</source>
        <translation>上書きする前に確認</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>直接覆盖</source>
        <translation>上書きする</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>跳过已有文件</source>
        <translation>既存のファイルをスキップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名新文件</source>
        <translation>展開したファイルの名前を自動変更</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名已有文件</source>
        <translation>既存のファイルの名前を自動変更</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>完整路径</source>
        <translation>フルパス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无路径</source>
        <translation>パスなし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>绝对路径</source>
        <translation>絶対パス</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>从当前文件夹起的路径</source>
        <translation>現在のフォルダーからのパス</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln 個のアーカイブ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtractSafety</name>
    <message numerus="yes">
        <location filename="../src/operations/ExtractSafety.cpp" line="+27"/>
        <source>……以及另外 %Ln 项</source>
        <translation>
            <numerusform>…ほか %Ln 項目</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>写到所选文件夹之外</source>
        <translation>選択したフォルダーの外に書き込みます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>以下项目将写到所选文件夹之外：
%@</source>
        <translation>次の項目は選択したフォルダーの外に書き込まれます：
%@</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>仍然解压</source>
        <translation>それでも展開</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>以下链接指向目标文件夹之外，未解压：
%@</source>
        <translation>次のリンクは展開先フォルダーの外を指しているため、展開しませんでした：
%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>以下项目的路径经过压缩包中的链接，未解压：
%@</source>
        <translation>次の項目のパスはアーカイブ内のリンクを経由するため、展開しませんでした：
%@</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>部分项目未解压</source>
        <translation>一部の項目を展開しませんでした</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <location filename="../src/operations/FileOps.cpp" line="+101"/>
        <source>普通文件</source>
        <translation>通常のファイル</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件夹</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>符号链接</source>
        <translation>シンボリックリンク</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>命名管道</source>
        <translation>名前付きパイプ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>设备文件</source>
        <translation>デバイスファイル</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>套接字</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」是%@。</source>
        <translation>「%@」は%@です。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>只能复制普通文件、文件夹和符号链接。</source>
        <translation>コピーできるのは通常のファイル、フォルダー、シンボリックリンクだけです。</translation>
    </message>
    <message>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="-768"/>
        <location filename="../src/operations/FileOps.cpp" line="+5"/>
        <source>已取消。</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <location filename="../src/operations/FileOps.cpp" line="+113"/>
        <source>「%@」：%@</source>
        <translation>「%@」: %@</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>目标文件夹在它自己之内。</source>
        <translation>宛先フォルダーがそのフォルダー自身の中にあります。</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>「%@」是失效的符号链接。</source>
        <translation>「%@」はリンク切れのシンボリックリンクです。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%@」不存在。</source>
        <translation>「%@」は存在しません。</translation>
    </message>
</context>
<context>
    <name>FileSource</name>
    <message>
        <location filename="../src/core/ViewDocument.cpp" line="+48"/>
        <source>这不是普通文件（可能是文件夹、命名管道或设备），不能查看。</source>
        <translation>これは通常のファイルではない（フォルダー、名前付きパイプ、デバイスの可能性があります）ため、表示できません。</translation>
    </message>
</context>
<context>
    <name>FileSplit</name>
    <message>
        <location filename="../src/operations/FileSplit.cpp" line="+35"/>
        <source>「%@」：%@</source>
        <translation>「%@」: %@</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>「%@」不是普通文件。</source>
        <translation>「%@」は通常のファイルではありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>只能读取普通文件。</source>
        <translation>読み込めるのは通常のファイルだけです。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>不会写入它。</source>
        <translation>そこには書き込みません。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>已取消。</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <location line="+137"/>
        <location line="+67"/>
        <source>无法创建文件夹「%@」。</source>
        <translation>フォルダー「%@」を作成できません。</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>没有找到分卷，没有合并任何内容。</source>
        <translation>分割ファイルが見つからなかったため、何も結合されませんでした。</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>不会通过它写入。</source>
        <translation>このリンクを通して書き込むことはしません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>只能覆盖普通文件。</source>
        <translation>置き換えられるのは通常のファイルだけです。</translation>
    </message>
</context>
<context>
    <name>FolderAccess</name>
    <message>
        <location filename="../src/operations/FolderAccess.cpp" line="+87"/>
        <source>Ondrale 需要访问「%@」才能继续。请点「授权访问」（选择上层文件夹，例如个人文件夹，可一次授权全部）。</source>
        <translation>続行するには、Ondrale が「%@」にアクセスする必要があります。「アクセスを許可」をクリックしてください（ホームフォルダーなど上位のフォルダーを選ぶと、一度にすべてを許可できます）。</translation>
    </message>
</context>
<context>
    <name>FunctionKeyBar</name>
    <message>
        <location filename="../src/ui/FunctionKeyBar.cpp" line="+22"/>
        <source>查看</source>
        <translation>表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动</source>
        <translation>移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件夹</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ItemsFlow</name>
    <message>
        <location filename="../src/operations/ItemsFlow.cpp" line="-206"/>
        <source>名称不能为空。</source>
        <translation>名前を空にすることはできません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能是“.”或“..”。</source>
        <translation>名前を「.」や「..」にすることはできません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能包含“/”。</source>
        <translation>名前に「/」を含めることはできません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能包含空字符。</source>
        <translation>名前にヌル文字を含めることはできません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包里的名称不能包含换行符或无法识别的字符：7zz 会把它们显示成别的字符。</source>
        <translation>アーカイブ内の名前に改行や読み取れない文字を含めることはできません。7zz がそれらを別の文字として表示するためです。</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+8"/>
        <source>重命名</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新名称：</source>
        <translation>新しい名前:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <location line="+21"/>
        <location line="+21"/>
        <location line="+19"/>
        <source>重命名失败</source>
        <translation>名前の変更に失敗しました</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>此文件夹中已有名为「%@」的项目。</source>
        <translation>このフォルダーには「%@」という名前の項目がすでにあります。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>压缩包中有多个名为「%@」的项目，7zz 无法只改其中一个。压缩包没有改变。</source>
        <translation>アーカイブには「%@」という名前の項目が複数あり、7zz はそのうち 1 つだけの名前を変更することはできません。アーカイブは変更されていません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在重命名</source>
        <translation>名前を変更しています</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>7zz 没有找到「%@」，压缩包里没有改名。</source>
        <translation>7zz が「%@」を見つけられなかったため、アーカイブ内の名前は変更されていません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>新建文件夹</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>新建文件</source>
        <translation>新しいファイル</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>名称：</source>
        <translation>名前:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新建文本文档.txt</source>
        <translation>新しいテキストファイル.txt</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+15"/>
        <source>已存在</source>
        <translation>すでに存在します</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+15"/>
        <location line="+16"/>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+15"/>
        <source>确认删除</source>
        <translation>削除の確認</translation>
    </message>
    <message numerus="yes">
        <location line="-15"/>
        <source>将 %Ln 个项目移到废纸篓？</source>
        <translation>
            <numerusform>%Ln 個の項目をゴミ箱へ移動しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>从压缩包中删除 %Ln 个项目？此操作不可撤销。</source>
        <translation>
            <numerusform>アーカイブから %Ln 個の項目を削除しますか？この操作は元に戻せません。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+32"/>
        <source>正在删除</source>
        <translation>削除しています</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>确认永久删除</source>
        <translation>完全削除の確認</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>永久删除 %Ln 个项目？它们不会移到废纸篓，此操作不可撤销。</source>
        <translation>
            <numerusform>%Ln 個の項目を完全に削除しますか？ゴミ箱には移動されず、この操作は元に戻せません。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>永久删除</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>未能全部删除</source>
        <translation>一部を削除できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些项目没有删除或没有删完：</source>
        <translation>次の項目は削除されなかったか、完全には削除されませんでした:</translation>
    </message>
</context>
<context>
    <name>JobView</name>
    <message>
        <location filename="../src/ui/JobView.cpp" line="+25"/>
        <source>正在计算…</source>
        <translation>計算しています…</translation>
    </message>
</context>
<context>
    <name>KeyCommand</name>
    <message>
        <location filename="../src/operations/KeyCommand.cpp" line="+35"/>
        <source>打开所选项目</source>
        <translation>選択した項目を開く</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示属性</source>
        <translation>プロパティを表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在压缩包内浏览</source>
        <translation>アーカイブの中を表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用默认应用打开</source>
        <translation>既定のアプリケーションで開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重命名</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用编辑器打开</source>
        <translation>エディターで開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制（到另一栏）</source>
        <translation>コピー（もう一方のペインへ）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动（到另一栏）</source>
        <translation>移動（もう一方のペインへ）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件夹</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示或隐藏双栏</source>
        <translation>2 つ目のペインの表示/非表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>切换到另一栏</source>
        <translation>もう一方のペインに切り替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上层文件夹</source>
        <translation>親フォルダー</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location line="+1"/>
        <source>移到废纸篓</source>
        <translation>ゴミ箱へ移動</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+1"/>
        <source>永久删除</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>选择或取消选择当前项目，移到下一项</source>
        <translation>現在の項目を選択または選択解除し、次へ移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>当前项目的菜单</source>
        <translation>現在の項目のメニュー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>筛选显示的项目</source>
        <translation>表示する項目を絞り込む</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>清除筛选，停止搜索或读取</source>
        <translation>フィルターを解除、検索または読み込みを停止</translation>
    </message>
    <message>
        <source>清除筛选，停止搜索</source>
        <translation type="vanished">フィルターを解除、検索を停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件夹历史</source>
        <translation>フォルダーの履歴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前往收藏位置 1–9</source>
        <translation>お気に入り 1–9 へ移動</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>把当前位置存为收藏位置 1–9</source>
        <translation>現在の場所をお気に入り 1–9 に保存</translation>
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
        <translation>バックグラウンドタスク</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>后台任务仍在进行。要停止并退出吗？</source>
        <translation>バックグラウンドタスクがまだ実行中です。停止して終了しますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>停止并退出</source>
        <translation>停止して終了</translation>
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
        <translation>展開に失敗しました</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>正在解压 %@</source>
        <translation>%@ を展開しています</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+48"/>
        <source>解压未全部完成</source>
        <translation>展開は完全には終了しませんでした</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法打开</source>
        <translation>開けません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7zz 没有把「%@」解压成文件。</source>
        <translation>7zz は「%@」をファイルとして展開しませんでした。</translation>
    </message>
</context>
<context>
    <name>MemberStream</name>
    <message>
        <location filename="../src/core/MemberStream.cpp" line="+102"/>
        <source>无法读取「%@」：密码错误，或需要密码。</source>
        <translation>「%@」を読み込めません: パスワードが間違っているか、パスワードが必要です。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>7zz 在压缩包中找不到「%@」。</source>
        <translation>7zz はアーカイブ内に「%@」を見つけられません。</translation>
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
        <translation>GBK（簡体字中国語）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Big5（繁体中文）</source>
        <translation>Big5（繁体字中国語）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shift-JIS（日文）</source>
        <translation>Shift-JIS（日本語）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CP949（韩文）</source>
        <translation>CP949（韓国語）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CP866（俄文）</source>
        <translation>CP866（ロシア語）</translation>
    </message>
</context>
<context>
    <name>OpenArchiveDialog</name>
    <message>
        <location filename="../src/ui/OpenArchiveDialog.cpp" line="+9"/>
        <source>打开压缩包…</source>
        <translation>アーカイブを開く…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>压缩包</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所有文件</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>OptionsView</name>
    <message>
        <location filename="../src/ui/OptionsView.cpp" line="+59"/>
        <source>系统</source>
        <translation>システム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale</source>
        <translation>Ondrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件管理器</source>
        <translation>ファイルマネージャー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件夹</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>语言</source>
        <translation>言語</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>显示「..」项</source>
        <translation>「..」項目を表示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示隐藏文件</source>
        <translation>隠しファイルを表示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>整行选择</source>
        <translation>行全体を選択</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>显示网格线</source>
        <translation>グリッド線を表示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>双栏时在下方显示功能键（F4–F8）</source>
        <translation>デュアルペインのとき下部にファンクションキー（F4–F8）を表示</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>（macOS 表格始终整行选择）</source>
        <translation>（表は常に行全体を選択します）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>在桌面的文件管理器中显示解压结果</source>
        <translation>展開したファイルをデスクトップのファイルマネージャーで表示</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>不勾选时，解压好的文件夹显示在 Ondrale 的另一栏中。</source>
        <translation>オフのときは、展開したフォルダーを Ondrale のもう一方のペインに表示します。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>系统临时文件夹</source>
        <translation>システムの一時フォルダー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>指定位置</source>
        <translation>指定した場所</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>工作文件夹：</source>
        <translation>作業フォルダー:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>用于从压缩包中拖出或打开文件时的临时解压。</source>
        <translation>アーカイブからファイルをドラッグしたり開いたりするときの一時的な展開に使います。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>选择工作文件夹</source>
        <translation>作業フォルダーを選択</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>跟随系统</source>
        <translation>システムに従う</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>语言：</source>
        <translation>言語:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>更改语言后需要重新启动应用。</source>
        <translation>言語を変更した場合は、アプリケーションの再起動が必要です。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>需要重新启动</source>
        <translation>再起動が必要です</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新的语言将在重新启动后生效。现在重新启动吗？</source>
        <translation>新しい言語は再起動後に有効になります。今すぐ再起動しますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>立即重新启动</source>
        <translation>今すぐ再起動</translation>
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
        <translation>開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在内部打开</source>
        <translation>内部で開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在外部打开</source>
        <translation>外部で開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解压…</source>
        <translation>展開…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>测试</source>
        <translation>テスト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>添加到压缩包…</source>
        <translation>アーカイブに追加…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到…</source>
        <translation>指定先にコピー…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动到…</source>
        <translation>指定先に移動…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>永久删除…</source>
        <translation>完全に削除…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>*（全部）</source>
        <translation>*（すべて）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>属性</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>解压到同名文件夹</source>
        <translation>同じ名前のフォルダーに展開</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压到「%@」</source>
        <translation>「%@」に展開</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压到各自的文件夹</source>
        <translation>それぞれのフォルダーに展開</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解压到此处</source>
        <translation>ここに展開</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>文件名编码</source>
        <translation>ファイル名のエンコーディング</translation>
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
        <translation>一致する項目はありません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件夹不存在</source>
        <translation>フォルダーが存在しません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有权限读取此文件夹</source>
        <translation>このフォルダーを読み込む権限がありません</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <location filename="../src/panes/Panel.cpp" line="+200"/>
        <location line="+879"/>
        <source>路径不存在</source>
        <translation>パスが存在しません</translation>
    </message>
    <message>
        <location line="-878"/>
        <source>「%@」不存在，显示的是「%@」。</source>
        <translation>「%@」は存在しないため、「%@」を表示しています。</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>从第一卷「%@」打开</source>
        <translation>最初のボリューム「%@」から開きました</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>无法作为压缩包打开</source>
        <translation>アーカイブとして開けません</translation>
    </message>
    <message>
        <location line="-140"/>
        <location line="+402"/>
        <location line="+16"/>
        <source>无法打开</source>
        <translation>開けません</translation>
    </message>
    <message>
        <location line="-417"/>
        <location line="+418"/>
        <source>「%@」不是普通文件，不能作为压缩包打开。</source>
        <translation>「%@」は通常のファイルではないため、アーカイブとして開けません。</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>压缩包还在读取中</source>
        <translation>アーカイブはまだ読み込み中です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%@」还没有读完，读完之后才能处理其中的项目。按 Esc 可以停止读取。</source>
        <translation>「%@」はまだ読み込みが終わっていません。読み込みが終わると中の項目を処理できます。Esc キーで読み込みを停止できます。</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>「%@」的名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>「%@」の名前は有効な UTF-8 テキストではないため、パスで指定できません。</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <location filename="../src/ui/ProgressPanel.cpp" line="+56"/>
        <source>后台</source>
        <translation>バックグラウンド</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+154"/>
        <source>暂停</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <location line="-153"/>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>已用时间：</source>
        <translation>経過時間:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>总大小：</source>
        <translation>合計サイズ:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>剩余时间：</source>
        <translation>残り時間:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>速度：</source>
        <translation>速度:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件：</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已处理：</source>
        <translation>処理済み:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩率：</source>
        <translation>圧縮率:</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>（已暂停）</source>
        <translation>（一時停止中）</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>继续</source>
        <translation>再開</translation>
    </message>
</context>
<context>
    <name>QtQuestions</name>
    <message>
        <location filename="../src/ui/QtQuestions.cpp" line="+95"/>
        <location line="+14"/>
        <source>详细信息</source>
        <translation>詳細</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>隐藏详细信息</source>
        <translation>詳細を隠す</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>授权访问</source>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>选择</source>
        <translation>選択</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+72"/>
        <source>搜索</source>
        <translation>検索</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>在此文件夹及其所有子文件夹中查找。</source>
        <translation>このフォルダーとその下のすべてのフォルダーを検索します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在压缩包的此文件夹及其所有子文件夹中查找。</source>
        <translation>アーカイブ内のこのフォルダーとその下のすべてのフォルダーを検索します。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>名称中的文字，或 *.txt 之类的通配符</source>
        <translation>名前に含まれる文字、または *.txt などのワイルドカード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名称(&amp;N)：</source>
        <translation>名前(&amp;N)：</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+24"/>
        <source>不限</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>大小(&amp;S)：</source>
        <translation>サイズ(&amp;S)：</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>修改日期(&amp;M)：</source>
        <translation>更新日(&amp;M)：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>同时搜索压缩包内的项目(&amp;A)</source>
        <translation>アーカイブ内も検索(&amp;A)</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>「%@」已加密</source>
        <translation>「%@」は暗号化されています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>输入密码</source>
        <translation>パスワードの入力</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>输入的密码不能打开「%@」。</source>
        <translation>入力したパスワードでは「%@」を開けません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>密码错误</source>
        <translation>パスワードが違います</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>重试</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <location filename="../src/ui/RenameDialog.cpp" line="+69"/>
        <source>原名称</source>
        <translation>元の名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新名称</source>
        <translation>新しい名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>问题</source>
        <translation>問題</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>批量重命名</source>
        <translation>名前の一括変更</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>[N] 名称（不含扩展名）&#x3000;[E] 扩展名&#x3000;[N2-5] 名称的第 2 到第 5 个字符&#x3000;[C] 计数器&#x3000;[C:3] 三位数的计数器
[Y] 年&#x3000;[M] 月&#x3000;[D] 日&#x3000;[h] 时&#x3000;[m] 分&#x3000;[s] 秒（修改时间）&#x3000;[[ 表示字符「[」</source>
        <translation>[N] 名前（拡張子を除く）&#x3000;[E] 拡張子&#x3000;[N2-5] 名前の 2～5 文字目&#x3000;[C] カウンター&#x3000;[C:3] 3 桁のカウンター
[Y] 年&#x3000;[M] 月&#x3000;[D] 日&#x3000;[h] 時&#x3000;[m] 分&#x3000;[s] 秒（更新日時）&#x3000;[[ 文字「[」</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>名称模式：</source>
        <translation>名前のパターン:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>[N] 名称</source>
        <translation>[N] 名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[E] 扩展名</source>
        <translation>[E] 拡張子</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[C] 计数器</source>
        <translation>[C] カウンター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日期</source>
        <translation>日付</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>时间</source>
        <translation>時刻</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>起始：</source>
        <translation>開始:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>步长：</source>
        <translation>増分:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>位数：</source>
        <translation>桁数:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>计数器：</source>
        <translation>カウンター:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>正则表达式</source>
        <translation>正規表現</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换文本中的 \1 到 \9 代表括号捕获的内容。</source>
        <translation>置換文字列の \1～\9 は、かっこで取り込んだ内容を表します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换为：</source>
        <translation>置換後:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>查找：</source>
        <translation>検索:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>不变</source>
        <translation>変更しない</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>小写</source>
        <translation>小文字</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>大写</source>
        <translation>大文字</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>每个词首字母大写</source>
        <translation>各単語の先頭を大文字</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大小写：</source>
        <translation>大文字と小文字:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重命名</source>
        <translation>名前の変更</translation>
    </message>
    <message numerus="yes">
        <location line="+60"/>
        <source>%Ln 个项目将重命名。</source>
        <translation>
            <numerusform>%Ln 個の項目の名前が変更されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln 个项目有问题（已标出），解决之前不能重命名。</source>
        <translation>
            <numerusform>%Ln 個の項目に問題があります（印を付けています）。解決するまで名前を変更できません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameFlow</name>
    <message numerus="yes">
        <location filename="../src/operations/RenameFlow.cpp" line="+105"/>
        <source>……等 %Ln 个</source>
        <translation>
            <numerusform>…など、全 %Ln 個</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>批量重命名</source>
        <translation>名前の一括変更</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>请先选择要重命名的项目。</source>
        <translation>先に名前を変更する項目を選択してください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>搜索结果中的项目可能位于不同的文件夹，不能一起重命名。请在它们所在的文件夹中重命名。</source>
        <translation>検索結果の項目は別々のフォルダーにある可能性があるため、まとめて名前を変更できません。それぞれのフォルダーで名前を変更してください。</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>压缩包中有多个成员与这些项目同名，7zz 无法只改其中一个，已略过：</source>
        <translation>アーカイブには次の項目と同じ名前のメンバーが複数あり、7zz はそのうち 1 つだけの名前を変更できないため、スキップしました:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>新名称与原名称相同，没有需要重命名的项目。</source>
        <translation>新しい名前が元の名前と同じなので、名前を変更する項目はありません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」→「%@」：%@</source>
        <translation>「%@」→「%@」: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>这些项目无法重命名，没有改动任何项目：</source>
        <translation>次の項目の名前を変更できないため、何も変更していません:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法重命名</source>
        <translation>名前を変更できません</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>正在撤销重命名</source>
        <translation>名前の変更を取り消しています</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+90"/>
        <source>正在重命名</source>
        <translation>名前を変更しています</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>%@ → %@</source>
        <translation>%@ → %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%@」没有改名为「%@」：%@</source>
        <translation>「%@」の名前は「%@」に変更されませんでした: %@</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>已重命名 %Ln 个项目。</source>
        <translation>
            <numerusform>%Ln 個の項目の名前を変更しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln 个项目保留原名。</source>
        <translation>
            <numerusform>%Ln 個の項目は元の名前のままです。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已重命名：</source>
        <translation>名前を変更した項目:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保留原名：</source>
        <translation>元の名前のままの項目:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%@」没能改回原名，现在名为「%@」。</source>
        <translation>「%@」は元の名前に戻せず、現在の名前は「%@」です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名已取消</source>
        <translation>名前の変更を中止しました</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+59"/>
        <source>重命名失败</source>
        <translation>名前の変更に失敗しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7zz 没有给这些项目改名：</source>
        <translation>7zz は次の項目の名前を変更しませんでした:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>撤销上次重命名</source>
        <translation>直前の名前の変更の取り消し</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有可以撤销的重命名。</source>
        <translation>取り消せる名前の変更はありません。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>「%@」已不在，或已换成另一个项目</source>
        <translation>「%@」はもう存在しないか、別の項目に置き換わっています</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有另一个项目名为「%@」</source>
        <translation>「%@」という名前の別の項目がすでにあります</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」在上次重命名之后有了改动，无法撤销：</source>
        <translation>フォルダー「%@」は直前の名前の変更の後に変更されたため、取り消せません:</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>把「%@」中 %Ln 个项目改回原来的名称？</source>
        <translation>
            <numerusform>「%@」内の %Ln 個の項目を元の名前に戻しますか？</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>撤销</source>
        <translation>取り消す</translation>
    </message>
</context>
<context>
    <name>RenamePlan</name>
    <message>
        <location filename="../src/operations/RenamePlan.cpp" line="+88"/>
        <source>模式中的「[」没有对应的「]」；字面的「[」请写作「[[」。</source>
        <translation>パターン内の「[」に対応する「]」がありません。文字としての「[」は「[[」と書いてください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>无法识别占位符「[%@]」。</source>
        <translation>プレースホルダー「[%@]」を認識できません。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>正则表达式有误：%@</source>
        <translation>正規表現に誤りがあります: %@</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>此项目没有修改时间。</source>
        <translation>この項目には更新日時がありません。</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>名称超过 255 字节。</source>
        <translation>名前が 255 バイトを超えています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称首尾有空格：选中的项目里有按代码页存储的名称，7zz 无法在同一次改名中接受它。</source>
        <translation>名前の先頭または末尾に空白があります。選択した項目にコードページで保存された名前があるため、7zz は同じ名前の変更でこの名前を受け付けられません。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>与另一个选中项目的新名称相同。</source>
        <translation>選択した別の項目の新しい名前と同じです。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹中已有同名的项目。</source>
        <translation>フォルダーには同じ名前の項目がすでにあります。</translation>
    </message>
</context>
<context>
    <name>ReplaceVersions</name>
    <message>
        <location filename="../src/operations/ReplaceVersions.cpp" line="+25"/>
        <source>文件夹</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>，</source>
        <translation>、</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>已有文件</source>
        <translation>既存のファイル</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>压缩包中的文件</source>
        <translation>アーカイブ内のファイル</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>新文件</source>
        <translation>新しいファイル</translation>
    </message>
</context>
<context>
    <name>ReportsFlow</name>
    <message>
        <location filename="../src/operations/ReportsFlow.cpp" line="+53"/>
        <source>只能计算普通文件的校验和。</source>
        <translation>チェックサムを計算できるのは通常のファイルだけです。</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>无法读取压缩包的内容：%@</source>
        <translation>アーカイブの内容を読み込めません：%@</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>测试</source>
        <translation>テスト</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包。</source>
        <translation>先にアーカイブを選択してください。</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln 個のアーカイブ</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在测试 %@</source>
        <translation>%@ をテストしています</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>测试完成：没有发现错误</source>
        <translation>テスト完了: エラーは見つかりませんでした</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>测试发现错误</source>
        <translation>テストでエラーが見つかりました</translation>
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
        <translation>先にファイルを選択してください。</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>「%@」的名称含有换行符或无法识别的字符，7zz 会把它报告成别的名称。</source>
        <translation>「%@」の名前には改行や読み取れない文字が含まれているため、7zz は別の名前で報告します。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>校验和 %@</source>
        <translation>チェックサム %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>压缩包：%@
</source>
        <translation>アーカイブ: %@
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
        <translation>名前: %@
パス: %@
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>大小：%@（%@）
</source>
        <translation>サイズ: %@（%@）
</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>压缩后大小：%@
</source>
        <translation>圧縮後のサイズ: %@
</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>修改时间：%@
创建时间：%@
属性：%@
</source>
        <translation>更新日時: %@
作成日時: %@
属性: %@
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
        <translation>方式: %@
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>加密：%@
</source>
        <translation>暗号化: %@
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注释：%@
</source>
        <translation>コメント: %@
</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>项目：%@（文件夹 %@，文件 %@）
大小：%@（%@）
</source>
        <translation>項目: %@（フォルダー %@、ファイル %@）
サイズ: %@（%@）
</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+11"/>
        <source>属性</source>
        <translation>プロパティ</translation>
    </message>
</context>
<context>
    <name>RowReach</name>
    <message>
        <location filename="../src/operations/RowReach.cpp" line="+120"/>
        <location line="+7"/>
        <source>无法处理这些项目</source>
        <translation>処理できない項目があります</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>这些项目的名称不是有效的 UTF-8 文本，无法用路径指明它们，已略过：
%@</source>
        <translation>次の項目の名前は有効な UTF-8 テキストではないため、パスで指定できず、スキップしました:
%@</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>这些项目位于压缩包内，请先打开压缩包，已略过：
%@</source>
        <translation>次の項目はアーカイブ内にあります。先にアーカイブを開いてください。スキップしました:
%@</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法单独解压</source>
        <translation>単独では展開できません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包中这些成员的名称含有换行符，或以旧编码存储且首尾有空白，7-Zip 无法单独指明它们，已略过：
%@

解压整个压缩包时会包括它们。</source>
        <translation>アーカイブ内の次のメンバーの名前には改行が含まれているか、古いエンコーディングで保存され前後に空白があるため、7-Zip はそれらを個別に指定できず、スキップしました:
%@

アーカイブ全体を展開すると、これらも含まれます。</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <location filename="../src/core/Runner.cpp" line="+67"/>
        <source>请稍候</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>別のタスクが実行中です。</translation>
    </message>
</context>
<context>
    <name>SaveBack</name>
    <message>
        <source>「%@」在另一个压缩包里，改动不能直接写回。</source>
        <translation type="vanished">「%@」は別のアーカイブの中にあるため、変更を直接書き戻せません。</translation>
    </message>
    <message>
        <source>「%@」是压缩的 tar 包，不能直接更新其中的文件。</source>
        <translation type="vanished">「%@」は圧縮された tar アーカイブのため、中のファイルを直接更新できません。</translation>
    </message>
    <message>
        <location filename="../src/operations/SaveBack.cpp" line="+360"/>
        <source>「%@」是分卷压缩包，不能更新。</source>
        <translation>「%@」は分割アーカイブのため、更新できません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7zz 不能更新 %@ 格式的压缩包。</source>
        <translation>7zz は %@ 形式のアーカイブを更新できません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩包「%@」已不在原处。</source>
        <translation>アーカイブ「%@」は元の場所にありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>压缩包「%@」不能写入：%@。</source>
        <translation>アーカイブ「%@」に書き込めません: %@。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>「%@」已修改，但没有放回压缩包「%@」。</source>
        <translation>「%@」は変更されましたが、アーカイブ「%@」には戻されていません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+257"/>
        <location line="+84"/>
        <source>修改后的文件在：</source>
        <translation>変更後のファイルの場所:</translation>
    </message>
    <message>
        <location line="-332"/>
        <location line="+5"/>
        <source>更新压缩包</source>
        <translation>アーカイブの更新</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>「%@」已修改，还没有放回压缩包「%@」。要更新压缩包吗？</source>
        <translation>「%@」は変更されましたが、まだアーカイブ「%@」に戻されていません。アーカイブを更新しますか?</translation>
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
        <translation>変更を破棄</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>保留副本</source>
        <translation>コピーを残す</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%@」已修改。要更新压缩包「%@」吗？</source>
        <translation>「%@」が変更されました。アーカイブ「%@」を更新しますか?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>不更新</source>
        <translation>更新しない</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法更新压缩包</source>
        <translation>アーカイブを更新できません</translation>
    </message>
    <message>
        <source>正在更新 %@</source>
        <translation type="vanished">%@ を更新中</translation>
    </message>
    <message>
        <location line="+212"/>
        <source>更新压缩包失败</source>
        <translation>アーカイブの更新に失敗しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%@」没有放回压缩包「%@」。</source>
        <translation>「%@」はアーカイブ「%@」に戻されませんでした。</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>「%@」没有移到「%@」：%@</source>
        <translation>「%@」を「%@」に移動できませんでした: %@</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>修改过的文件已保留</source>
        <translation>変更されたファイルを保存しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些文件的修改没有放回压缩包，已保存在：</source>
        <translation>これらのファイルの変更はアーカイブに戻されず、次の場所に保存されました:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法保留修改过的文件</source>
        <translation>変更されたファイルを保存できません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ondrale 没有退出，以免这些修改随工作文件夹一起删除。</source>
        <translation>これらの変更が作業フォルダーと一緒に削除されないよう、Ondrale は終了しませんでした。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>修改过的文件已保留在：%@</source>
        <translation>変更されたファイルの保存先: %@</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <location filename="../src/platform/ServiceFiles.cpp" line="+77"/>
        <source>无法设为可执行：%1</source>
        <translation>%1 を実行可能にできません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法写入 %1：%2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>ServicesInfo</name>
    <message>
        <location filename="../src/ui/ServicesInfo.cpp" line="+19"/>
        <source>Finder 右键菜单（快速操作 / 服务）</source>
        <translation>ファイルマネージャーの右クリックメニュー</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>在 Finder 中右键文件 → 「快速操作」或「服务」可看到：</source>
        <translation>Dolphin（「アクション / Ondrale」）または GNOME ファイル（「スクリプト」）でファイルを右クリックすると、次の項目が表示されます:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>如果看不到：打开「系统设置 → 键盘 → 键盘快捷键 → 服务 → 文件和文件夹」，勾选上面这些「Ondrale」项目。</source>
        <translation>表示されない場合: Dolphin のサービスメニューと GNOME ファイルのスクリプトは、お使いのアカウントにのみインストールされます。「サービスを更新」を押すと、この Ondrale 用に、Ondrale のアプリケーションエントリーとともに再インストールされます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>打开键盘快捷键设置</source>
        <translation>キーボードショートカットの設定を開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>刷新服务菜单</source>
        <translation>サービスを更新</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ondrale：添加到压缩包…</source>
        <translation>Ondrale: アーカイブに追加…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：压缩为 .7z</source>
        <translation>Ondrale: .7z に圧縮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale：压缩为 .zip</source>
        <translation>Ondrale: .zip に圧縮</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：解压到当前位置</source>
        <translation>Ondrale: ここに展開</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale：解压到同名文件夹</source>
        <translation>Ondrale: 同じ名前のフォルダーに展開</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：CRC SHA 校验</source>
        <translation>Ondrale: CRC SHA チェックサム</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法刷新服务菜单</source>
        <translation>サービスを更新できません</translation>
    </message>
</context>
<context>
    <name>StagedExtraction</name>
    <message>
        <location filename="../src/core/StagedExtraction.cpp" line="+106"/>
        <source>无法创建文件夹「%@」。</source>
        <translation>フォルダー「%@」を作成できません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法在「%@」中创建临时文件夹：%@</source>
        <translation>「%@」に一時フォルダーを作成できません: %@</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/ui/StatusBar.cpp" line="+39"/>
        <source>停止搜索</source>
        <translation>検索を停止</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>停止读取</source>
        <translation>読み込みを停止</translation>
    </message>
    <message numerus="yes">
        <location line="+121"/>
        <source>选定 %1 / %Ln 个项目</source>
        <translation>
            <numerusform>%Ln 個中 %1 個の項目を選択</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选定大小 %@</source>
        <translation>選択したサイズ %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>总计 %@</source>
        <translation>合計 %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>修改时间 %@</source>
        <translation>更新日時 %@</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln 个项目未显示</source>
        <translation>
            <numerusform>%Ln 個の項目が非表示</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>这些成员的路径以“/”开头或含有“..”，会指向压缩包之外，因此不显示；解压整个压缩包时仍会包括它们。</source>
        <translation>次のメンバーのパスは「/」で始まるか「..」を含み、アーカイブの外を指すため表示されません。アーカイブ全体を展開した場合は含まれます。</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>显示 %1 / %Ln 个项目</source>
        <translation>
            <numerusform>%Ln 項目中 %1 項目を表示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>正在搜索，已找到 %Ln 个</source>
        <translation>
            <numerusform>検索中、%Ln 件見つかりました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>找到 %Ln 个</source>
        <translation>
            <numerusform>%Ln 件見つかりました</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1；%2</source>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%Ln 个项目无法读取</source>
        <translation>
            <numerusform>%Ln 個の項目を読み取れませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个文件夹无法读取</source>
        <translation type="vanished">
            <numerusform>%Ln 個のフォルダーを読み取れませんでした</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>正在读取「%@」，已读 %@ 个项目</source>
        <translation>「%@」を読み込み中：%@ 項目を読み込み済み</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>正在读取「%@」…</source>
        <translation>「%@」を読み込み中…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>格式：%@</source>
        <translation>形式: %@</translation>
    </message>
</context>
<context>
    <name>SyncPlanner</name>
    <message>
        <location filename="../src/operations/SyncPlan.cpp" line="+98"/>
        <location line="+12"/>
        <source>「%@」是只读的，不能写入。</source>
        <translation>「%@」は読み取り専用のため、書き込めません。</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>「%@」在另一个压缩包内，改动无法写回它所在的压缩包。</source>
        <translation>「%@」は別のアーカイブの中にあるため、変更をそのアーカイブに書き戻せません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%@」是压缩的 tar 包，只能整体读取，不能在其中添加或删除项目。</source>
        <translation>「%@」は圧縮された tar アーカイブで、全体としてしか読めないため、項目の追加や削除はできません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7-Zip 不能修改「%@」这种格式的压缩包。</source>
        <translation>7-Zip は「%@」の形式のアーカイブを変更できません。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>两侧的文件不同，但修改时间相同，无法判断哪一侧较新。</source>
        <translation>両側のファイルは異なりますが更新日時が同じため、どちらが新しいか判断できません。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>一侧是文件，另一侧是同名的文件夹，不能互相替换。</source>
        <translation>一方はファイル、もう一方は同じ名前のフォルダーのため、互いに置き換えられません。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>名前が有効な UTF-8 テキストではないため、パスで指定できません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7-Zip 会把这个名称（含有换行符）列成另一个，放进压缩包后就无法再指明它。</source>
        <translation>7-Zip はこの名前（改行を含む）を別の名前として一覧するため、アーカイブに入れると指定できなくなります。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包中的这个成员存储为「%@」，添加会留下两个同名的成员。</source>
        <translation>アーカイブ内のこのメンバーは「%@」として保存されているため、追加すると同じ名前のメンバーが 2 つになります。</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>不处理</source>
        <translation>処理しない</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+17"/>
        <source>复制到右侧</source>
        <translation>右側へコピー</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+17"/>
        <source>复制到左侧</source>
        <translation>左側へコピー</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>双向：较新的一侧覆盖另一侧</source>
        <translation>双方向：新しい側で他方を上書き</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <source>删除左侧</source>
        <translation>左側を削除</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+15"/>
        <source>删除右侧</source>
        <translation>右側を削除</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>替换右侧</source>
        <translation>右側を置き換え</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换左侧</source>
        <translation>左側を置き換え</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/core/SystemError.cpp" line="+16"/>
        <source>磁盘空间不足</source>
        <translation>ディスクの空き容量が不足しています</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>目标位置只读</source>
        <translation>書き込み先は読み取り専用です</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>没有权限</source>
        <translation>アクセス権がありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件或文件夹不存在</source>
        <translation>ファイルまたはフォルダーが存在しません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有同名的项目</source>
        <translation>同じ名前の項目がすでに存在します</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称太长</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>设备读写出错</source>
        <translation>デバイスで読み書きエラーが発生しました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>路径中的某一项不是文件夹</source>
        <translation>パスの一部がフォルダーではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>这是一个文件夹</source>
        <translation>これはフォルダーです</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹不是空的</source>
        <translation>フォルダーが空ではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件太大</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>符号链接的层级太多</source>
        <translation>シンボリックリンクの階層が多すぎます</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>打开的文件太多</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内存不足</source>
        <translation>メモリーが不足しています</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>系统错误：%1</source>
        <translation>システムエラー: %1</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../src/ui/TextView.cpp" line="+19"/>
        <source>复制全部</source>
        <translation>すべてコピー</translation>
    </message>
</context>
<context>
    <name>TextWindows</name>
    <message>
        <location filename="../src/ui/TextWindows.cpp" line="+40"/>
        <location line="+14"/>
        <source>详细信息</source>
        <translation>詳細</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>隐藏详细信息</source>
        <translation>詳細を隠す</translation>
    </message>
</context>
<context>
    <name>ToolbarRow</name>
    <message>
        <location filename="../src/ui/ToolbarRow.cpp" line="+44"/>
        <source>添加</source>
        <translation>追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>解压</source>
        <translation>展開</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>解压…</source>
        <translation>展開…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>测试</source>
        <translation>テスト</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>复制</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动</source>
        <translation>移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>信息</source>
        <translation>情報</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>后台任务 %@%</source>
        <translation>バックグラウンドタスク %@%</translation>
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
        <translation>コピー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>请先选择项目。</source>
        <translation>先に項目を選択してください。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>移动到：</source>
        <translation>移動先:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>复制到：</source>
        <translation>コピー先:</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <source>移动 %Ln 个项目到：</source>
        <translation>
            <numerusform>%Ln 個の項目の移動先:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>复制 %Ln 个项目到：</source>
        <translation>
            <numerusform>%Ln 個の項目のコピー先:</numerusform>
        </translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+290"/>
        <source>不能从压缩包中移动，已改为复制（解压）。</source>
        <translation>アーカイブから移動することはできないため、代わりにコピー（展開）します。</translation>
    </message>
    <message>
        <location line="-230"/>
        <location line="+6"/>
        <source>解压失败</source>
        <translation>展開に失敗しました</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>正在解压</source>
        <translation>展開しています</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>解压未全部完成</source>
        <translation>展開は完全には終了しませんでした</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>只能复制普通文件、文件夹和符号链接。</source>
        <translation>コピーできるのは通常のファイル、フォルダー、シンボリックリンクだけです。</translation>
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
        <translation>宛先フォルダーがそのフォルダー自身の中にあります。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%@：目标位置的「%@」就是它自己或包含它，不能替换。</source>
        <translation>%@: 宛先の「%@」はその項目自身であるか、それを含んでいるため、置き換えられません。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>确认文件替换</source>
        <translation>ファイルの置き換えの確認</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>目标位置已存在「%@」，要替换吗？</source>
        <translation>宛先にはすでに「%@」があります。置き換えますか？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是</source>
        <translation>はい</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全是</source>
        <translation>すべてはい</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>否</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全否</source>
        <translation>すべていいえ</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+164"/>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>这些项目已完成：</source>
        <translation>次の項目は完了しました:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部分项目失败</source>
        <translation>一部の項目が失敗しました</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>未能把原有项目移到废纸篓，没有替换。</source>
        <translation>既存の項目をゴミ箱へ移動できなかったため、置き換えませんでした。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%@：%@（新内容在「%@」）</source>
        <translation>%@: %@（新しい内容は「%@」にあります）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>正在移动</source>
        <translation>移動しています</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>正在复制</source>
        <translation>コピーしています</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>添加</source>
        <translation>追加</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>复制还是移动？</source>
        <translation>コピーしますか、移動しますか？</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>把 %Ln 个项目放到「%@」：</source>
        <translation>
            <numerusform>%Ln 個の項目を「%@」に置きます：</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到这里</source>
        <translation>ここにコピー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>移动到这里</source>
        <translation>ここに移動</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <location filename="../src/platform/Trash.cpp" line="+158"/>
        <source>无法创建废纸篓文件夹 %1</source>
        <translation>ゴミ箱フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>「%1」所在的磁盘上没有可用的废纸篓</source>
        <translation>「%1」があるディスクには使用できるゴミ箱がありません</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>废纸篓中同名的项目太多</source>
        <translation>ゴミ箱に同じ名前の項目が多すぎます</translation>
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
        <translation>ファイルの分割</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>请选择一个文件。</source>
        <translation>ファイルを 1 つ選択してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只能分割普通文件。</source>
        <translation>分割できるのは通常のファイルだけです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>分卷大小（如 10M、100M、650M、4092M）：</source>
        <translation>分割サイズ（例: 10M、100M、650M、4092M）:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>分割到：</source>
        <translation>分割先:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>正在分割</source>
        <translation>分割しています</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>分割完成</source>
        <translation>分割完了</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>已分割为 %Ln 个文件。</source>
        <translation>
            <numerusform>%Ln 個のファイルに分割しました。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>分割失败</source>
        <translation>分割に失敗しました</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+19"/>
        <source>合并文件</source>
        <translation>ファイルの結合</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>请选择第一个分卷文件（如 xxx.001）。</source>
        <translation>最初の分割ファイル（xxx.001 など）を選択してください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+6"/>
        <location line="+14"/>
        <location line="+26"/>
        <source>合并失败</source>
        <translation>結合に失敗しました</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>找不到分卷「%@」，没有合并。</source>
        <translation>分割ファイル「%@」が見つからないため、結合しませんでした。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只能合并普通文件。</source>
        <translation>結合できるのは通常のファイルだけです。</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>合并 %Ln 个分卷到：</source>
        <translation>
            <numerusform>%Ln 個の分割ファイルの結合先:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>文件已存在</source>
        <translation>ファイルが存在します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%@
要覆盖吗？</source>
        <translation>%@
上書きしますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>覆盖</source>
        <translation>上書き</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在合并</source>
        <translation>結合しています</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>合并完成</source>
        <translation>結合完了</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>已合并 %Ln 个分卷：
%1</source>
        <translation>
            <numerusform>%Ln 個の分割ファイルを結合しました:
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
        <translation>ファイルを 2 つ選択してください（1 つのペインで 2 つ、または両方のペインで 1 つずつ）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有找到比较工具（请安装 meld、kdiff3 或 kompare）。</source>
        <translation>比較ツールが見つかりません（meld、kdiff3、kompare のいずれかをインストールしてください）。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>（此压缩包没有注释）</source>
        <translation>（このアーカイブにはコメントがありません）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

说明：7zz 命令行不支持写入注释，这里只能查看。</source>
        <translation>

注: 7zz のコマンドラインではコメントを書き込めないため、ここでは表示のみ可能です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>注释 - %@</source>
        <translation>コメント - %@</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>注释</source>
        <translation>コメント</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先打开或选中一个压缩包。</source>
        <translation>先にアーカイブを開くか選択してください。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>无法读取压缩包的注释：%@</source>
        <translation>アーカイブのコメントを読み込めません：%@</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message numerus="yes">
        <location filename="../src/core/Values.cpp" line="+26"/>
        <source>%1 字节</source>
        <translation>
            <numerusform>%1 バイト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ViewText</name>
    <message>
        <location filename="../src/core/ViewDocument.cpp" line="+233"/>
        <source>Windows-1252（西欧）</source>
        <translation>Windows-1252（西欧）</translation>
    </message>
</context>
<context>
    <name>ViewerWidget</name>
    <message>
        <location filename="../src/ui/ViewerWidget.cpp" line="+519"/>
        <source>区分大小写</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>查找：</source>
        <translation>検索:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>上一个</source>
        <translation>前へ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>下一个</source>
        <translation>次へ</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>上层文件夹</source>
        <translation>親フォルダー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%@」是文件夹。</source>
        <translation>「%@」はフォルダーです。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%@」的名称不能交给文件系统或 7zz，无法查看。</source>
        <translation>「%@」の名前はファイルシステムにも 7zz にも渡せないため、表示できません。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>「%@」的名称不能准确地交给 7zz（压缩包中有同名项目，或名称含有换行），无法查看。</source>
        <translation>「%@」の名前を 7zz に正確に渡せない（アーカイブに同じ名前の項目があるか、名前に改行が含まれる）ため、表示できません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」已加密。按 F3 打开查看器并输入密码。</source>
        <translation>「%@」は暗号化されています。F3 キーでビューアーを開き、パスワードを入力してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有输入密码，无法查看已加密的项目。</source>
        <translation>パスワードが入力されなかったため、暗号化された項目を表示できません。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>无法读取「%@」：%@</source>
        <translation>「%@」を読み込めません: %@</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+292"/>
        <source>正在读取…</source>
        <translation>読み込んでいます…</translation>
    </message>
    <message>
        <location line="-253"/>
        <location line="+81"/>
        <source>正在读取图片…</source>
        <translation>画像を読み込んでいます…</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>只显示了前 %@ MB：这个项目更大，其余部分没有读取。</source>
        <translation>最初の %@ MB だけを表示しています。この項目はそれより大きく、残りは読み込まれていません。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>按 F3 打开查看器并输入密码。</source>
        <translation>F3 キーでビューアーを開き、パスワードを入力してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+22"/>
        <source>无法读取「%@」。</source>
        <translation>「%@」を読み込めません。</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>无法显示图片「%@」：%@</source>
        <translation>画像「%@」を表示できません: %@</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>正在查找…</source>
        <translation>検索しています…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>找不到「%@」</source>
        <translation>「%@」は見つかりません</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>十六进制</source>
        <translation>16 進</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>自动换行</source>
        <translation>折り返し</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <location filename="../src/ui/ViewerWindow.cpp" line="+21"/>
        <source>文件(&amp;F)</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关闭(&amp;C)</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编码(&amp;E)</source>
        <translation>エンコーディング(&amp;E)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示(&amp;V)</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动换行(&amp;W)</source>
        <translation>折り返し(&amp;W)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>十六进制(&amp;H)</source>
        <translation>16 進表示(&amp;H)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>查找(&amp;F)…</source>
        <translation>検索(&amp;F)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找下一个(&amp;N)</source>
        <translation>次を検索(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找上一个(&amp;P)</source>
        <translation>前を検索(&amp;P)</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+1"/>
        <source>查看器</source>
        <translation>ビューアー</translation>
    </message>
</context>
<context>
    <name>WorkArea</name>
    <message>
        <location filename="../src/core/WorkArea.cpp" line="+127"/>
        <source>无法创建文件夹「%@」：%@</source>
        <translation>フォルダー「%@」を作成できません: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已有同名的链接、文件或其他用户的文件夹。</source>
        <translation>同じ名前のリンク、ファイル、または他のユーザーのフォルダーが存在します。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>不是文件夹。</source>
        <translation>フォルダーではありません。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>无法创建。</source>
        <translation>作成できません。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>无法创建文件「%@」：%@</source>
        <translation>ファイル「%@」を作成できません: %@</translation>
    </message>
</context>
<context>
    <name>WorkExtraction</name>
    <message>
        <location filename="../src/operations/WorkExtraction.cpp" line="+98"/>
        <source>这些项目已解压，但未能以显示的名称放入临时文件夹：
%@</source>
        <translation>次の項目は展開されましたが、表示されている名前で一時フォルダーに配置できませんでした:
%@</translation>
    </message>
</context>
<context>
    <name>XdgAssociations</name>
    <message>
        <location filename="../src/platform/XdgAssociations.cpp" line="+167"/>
        <source>找不到 xdg-mime（xdg-utils）</source>
        <translation>xdg-mime（xdg-utils）がインストールされていません</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>无法运行 xdg-mime：%1</source>
        <translation>xdg-mime を実行できません: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>xdg-mime 没有响应</source>
        <translation>xdg-mime が応答しませんでした</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>xdg-mime 出错（%1）：%2</source>
        <translation>xdg-mime が失敗しました（%1）: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Ondrale 的桌面项没有安装：请在「Ondrale」页中点「刷新服务菜单」</source>
        <translation>Ondrale のアプリケーションエントリーがインストールされていません。「Ondrale」タブで「サービスを更新」を押してください</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>桌面没有采用这个选择</source>
        <translation>デスクトップはこの選択を適用しませんでした</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>桌面仍用 %1 打开这种文件</source>
        <translation>デスクトップはまだこの種類のファイルを %1 で開きます</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>没有其他应用能打开这种文件</source>
        <translation>この種類のファイルを開けるアプリケーションは他にありません</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>没有安装 %1</source>
        <translation>%1 がインストールされていません</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法读取 %1：%2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>无法写入 %1：%2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
</context>
</TS>
