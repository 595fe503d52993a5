<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="zh_CN">
<context>
    <name>AddChoices</name>
    <message>
        <location filename="../src/options/AddChoices.cpp" line="+58"/>
        <source>仅存储</source>
        <translation>Apenas armazenar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极速压缩</source>
        <translation>Mais rápida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>快速压缩</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>标准压缩</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>最大压缩</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极限压缩</source>
        <translation>Ultra</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>添加并替换文件</source>
        <translation>Adicionar e substituir arquivos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>更新并添加文件</source>
        <translation>Atualizar e adicionar arquivos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>只刷新已存在的文件</source>
        <translation>Atualizar apenas arquivos existentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步压缩包内容</source>
        <translation>Sincronizar conteúdo do arquivo compactado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>相对路径</source>
        <translation>Caminhos relativos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>完整路径</source>
        <translation>Caminhos completos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>绝对路径</source>
        <translation>Caminhos absolutos</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>约 </source>
        <translation>cerca de </translation>
    </message>
</context>
<context>
    <name>AddDialog</name>
    <message>
        <location filename="../src/ui/AddDialog.cpp" line="+72"/>
        <location line="+8"/>
        <source>添加到压缩包</source>
        <translation>Adicionar ao arquivo compactado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包：</source>
        <translation>Arquivo compactado:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>gzip/bzip2/xz 只能压缩单个文件，请先打包成 tar。</source>
        <translation>gzip, bzip2 e xz compactam apenas um único arquivo; empacote os itens em um tar primeiro.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>压缩格式：</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩等级：</source>
        <translation>Nível de compactação:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>压缩方法：</source>
        <translation>Método de compactação:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>字典大小：</source>
        <translation>Tamanho do dicionário:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>单词大小：</source>
        <translation>Tamanho da palavra:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>固实数据大小：</source>
        <translation>Tamanho do bloco sólido:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU 线程数：</source>
        <translation>Threads da CPU:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>压缩所需内存：</source>
        <translation>Memória para compactar:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压所需内存：</source>
        <translation>Memória para extrair:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>不分卷</source>
        <translation>Sem volumes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>预设</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>分卷大小：</source>
        <translation>Dividir em volumes:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>如 -mf=off</source>
        <translation>por exemplo -mf=off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>参数：</source>
        <translation>Parâmetros:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>更新方式：</source>
        <translation>Modo de atualização:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>路径模式：</source>
        <translation>Modo de caminho:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>创建自释放程序（macOS 不支持）</source>
        <translation>Criar arquivo autoextraível (não disponível aqui)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩后删除源文件（移到废纸篓）</source>
        <translation>Excluir arquivos após compactar (mover para a Lixeira)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>跟随符号链接（存入链接指向的文件）</source>
        <translation>Seguir links simbólicos (guardar os arquivos para os quais apontam)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>加密</source>
        <translation>Criptografia</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>输入密码：</source>
        <translation>Digite a senha:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重新输入：</source>
        <translation>Digite novamente:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示密码</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>加密方法：</source>
        <translation>Método de criptografia:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>加密文件名</source>
        <translation>Criptografar nomes de arquivos</translation>
    </message>
    <message numerus="yes">
        <location line="+27"/>
        <source>将添加 %Ln 个项目</source>
        <translation>
            <numerusform>%Ln item será adicionado</numerusform>
            <numerusform>%Ln itens serão adicionados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>取消</source>
        <translation>Cancelar</translation>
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
        <translation>As senhas não coincidem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>两次输入的密码不同。</source>
        <translation>As duas senhas digitadas são diferentes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>参数无效</source>
        <translation>Parâmetro inválido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”不是开关。参数须以“-”开头，用空格分隔。</source>
        <translation>“%@” não é uma opção. Os parâmetros devem começar com “-” e ser separados por espaços.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>密码无效</source>
        <translation>Senha inválida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>zip 加密只能使用 ASCII 字符（英文字母、数字和符号）的密码。请换一个密码，或改用 7z 格式。</source>
        <translation>A criptografia zip aceita apenas senhas com caracteres ASCII (letras sem acento, números e símbolos). Escolha outra senha ou use o formato 7z.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>压缩包已存在</source>
        <translation>O arquivo compactado já existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”已存在。压缩的 tar 包只能新建，不能再往里添加文件。请换一个名称。</source>
        <translation>“%@” já existe. Um pacote tar compactado só pode ser criado do zero; não é possível adicionar arquivos a ele. Escolha outro nome.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>不能添加到自身</source>
        <translation>Não é possível adicionar um arquivo a si mesmo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包“%@”是要添加的项目之一，或在其中。请换一个名称或位置。</source>
        <translation>O arquivo “%@” é um dos itens a adicionar, ou está dentro de um deles. Escolha outro nome ou local.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>不能压缩符号链接</source>
        <translation>Não é possível compactar um link simbólico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”是符号链接。gzip、bzip2 和 xz 只能压缩文件的内容，不能保存链接本身。请改用 tar 或 7z 等格式，或勾选“跟随符号链接”以压缩它指向的文件。</source>
        <translation>“%@” é um link simbólico. gzip, bzip2 e xz compactam apenas o conteúdo de um arquivo e não podem guardar o próprio link. Use um formato como tar ou 7z, ou marque “Seguir links simbólicos” para compactar o arquivo para o qual ele aponta.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../src/operations/ItemsFlow.cpp" line="+321"/>
        <source>正在压缩 %@</source>
        <translation>Compactando %@</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>正在测试 %@</source>
        <translation>Testando %@</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>压缩包检查失败</source>
        <translation>Falha na verificação do arquivo compactado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新压缩包没有通过测试，源文件没有删除。</source>
        <translation>O novo arquivo compactado não passou no teste; os arquivos de origem não foram excluídos.</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+10"/>
        <source>添加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>当前在压缩包内。请把文件拖进来，或在另一栏选中文件后按 F5。</source>
        <translation>Você está dentro de um arquivo compactado. Arraste arquivos para cá ou selecione arquivos no outro painel e pressione F5.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>请先选择要压缩的文件或文件夹。</source>
        <translation>Selecione primeiro os arquivos ou pastas a compactar.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+15"/>
        <source>添加失败</source>
        <translation>Falha ao adicionar</translation>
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
        <translation>Automático</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>非固实</source>
        <translation>Não sólido</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>固实</source>
        <translation>Sólido</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <location filename="../src/ui/AddressBar.cpp" line="+30"/>
        <source>上一级 (⌫)</source>
        <translation>Acima (⌫)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>文件夹历史</source>
        <translation>Histórico de pastas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>地址</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>筛选</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>只显示名称含有此文字的项目；可用 * 和 ?。Esc 清除。</source>
        <translation>Mostrar só os itens cujo nome contém este texto; aceita * e ?. Esc limpa.</translation>
    </message>
</context>
<context>
    <name>AppMenus</name>
    <message>
        <location filename="../src/ui/AppMenus.cpp" line="+92"/>
        <source>文件(&amp;F)</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示(&amp;V)</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前往(&amp;G)</source>
        <translation>&amp;Ir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>窗口(&amp;W)</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>性能基准测试(&amp;B)</source>
        <translation>Teste de &amp;desempenho</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>帮助(&amp;H)</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>新建文件夹(&amp;N)</source>
        <translation>&amp;Nova pasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件(&amp;W)</source>
        <translation>Novo arq&amp;uivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>打开(&amp;O)</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打开压缩包(&amp;R)…</source>
        <translation>A&amp;brir arquivo compactado…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>在压缩包内浏览(&amp;B)</source>
        <translation>Nave&amp;gar no arquivo compactado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用默认应用打开(&amp;D)</source>
        <translation>Abrir com aplicativo pa&amp;drão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查看(&amp;F)</source>
        <translation>Visuali&amp;zar</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>快速查看(&amp;Y)</source>
        <translation>Visualiza&amp;ção rápida</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>添加到压缩包(&amp;A)…</source>
        <translation>Ad&amp;icionar ao arquivo compactado…</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>标签页(&amp;T)</source>
        <translation>A&amp;bas</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>解压(&amp;X)…</source>
        <translation>E&amp;xtrair…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>测试压缩包(&amp;T)</source>
        <translation>&amp;Testar arquivo compactado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示简介(&amp;I)</source>
        <translation>&amp;Propriedades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重命名(&amp;E)</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>批量重命名(&amp;U)…</source>
        <translation>Renomear v&amp;ários…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>撤销上次重命名(&amp;Z)</source>
        <translation>Desfazer a &amp;última renomeação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到(&amp;C)…</source>
        <translation>&amp;Copiar para…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>移动到(&amp;V)…</source>
        <translation>&amp;Mover para…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>移到废纸篓(&amp;H)</source>
        <translation>Mover para a &amp;Lixeira</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>永久删除(&amp;L)…</source>
        <translation>&amp;Excluir permanentemente…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>校验和(&amp;K)</source>
        <translation>Somas de veri&amp;ficação</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>全部算法(&amp;A)</source>
        <translation>&amp;Todos os algoritmos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>分割文件(&amp;S)…</source>
        <translation>Di&amp;vidir arquivo…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>合并文件(&amp;G)…</source>
        <translation>&amp;Juntar arquivos…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>比较文件(&amp;P)</source>
        <translation>C&amp;omparar arquivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包注释(&amp;M)…</source>
        <translation>Comentário do ar&amp;quivo compactado…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>退出 Ondrale(&amp;Q)</source>
        <translation>&amp;Sair do Ondrale</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>剪切(&amp;T)</source>
        <translation>&amp;Recortar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>拷贝(&amp;C)</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>粘贴(&amp;P)</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>全选(&amp;A)</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消全选(&amp;N)</source>
        <translation>Selecionar &amp;nenhum</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>反向选择(&amp;I)</source>
        <translation>&amp;Inverter seleção</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按名称选择(&amp;S)…</source>
        <translation>&amp;Selecionar por nome…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按名称取消选择(&amp;D)…</source>
        <translation>&amp;Desmarcar por nome…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>筛选(&amp;F)</source>
        <translation>Fi&amp;ltrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>设置(&amp;E)…</source>
        <translation>Con&amp;figurações…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>为图标(&amp;I)</source>
        <translation>Como í&amp;cones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为小图标(&amp;M)</source>
        <translation>Como ícones &amp;pequenos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为列表(&amp;L)</source>
        <translation>Como &amp;lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为详细信息(&amp;D)</source>
        <translation>Como &amp;detalhes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>排序方式(&amp;O)</source>
        <translation>O&amp;rdenar por</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称(&amp;N)</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>种类(&amp;K)</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>修改日期(&amp;M)</source>
        <translation>&amp;Data de modificação</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>大小(&amp;S)</source>
        <translation>Ta&amp;manho</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>交换两栏(&amp;W)</source>
        <translation>&amp;Trocar painéis</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>隐藏双栏(&amp;U)</source>
        <translation>Ocultar painel d&amp;uplo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示双栏(&amp;U)</source>
        <translation>Mostrar painel d&amp;uplo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>隐藏功能键栏(&amp;K)</source>
        <translation>Ocultar barra de teclas de &amp;função</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示功能键栏(&amp;K)</source>
        <translation>Mostrar barra de teclas de &amp;função</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>隐藏隐藏文件(&amp;H)</source>
        <translation>Ocultar arquivos &amp;ocultos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示隐藏文件(&amp;H)</source>
        <translation>Mostrar arquivos &amp;ocultos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>刷新(&amp;R)</source>
        <translation>&amp;Atualizar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>新建标签页(&amp;N)</source>
        <translation>&amp;Nova aba</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭标签页(&amp;C)</source>
        <translation>&amp;Fechar aba</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>下一个标签页(&amp;X)</source>
        <translation>&amp;Próxima aba</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>上一个标签页(&amp;P)</source>
        <translation>Aba &amp;anterior</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只有一个标签页时隐藏标签栏(&amp;H)</source>
        <translation>&amp;Ocultar a barra de abas quando houver só uma</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>后退(&amp;B)</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>前进(&amp;F)</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>上层文件夹(&amp;E)</source>
        <translation>Pasta &amp;superior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>输入地址(&amp;I)</source>
        <translation>Digitar e&amp;ndereço</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>个人(&amp;H)</source>
        <translation>Pasta &amp;pessoal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>桌面(&amp;D)</source>
        <translation>Área de &amp;trabalho</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>下载(&amp;L)</source>
        <translation>&amp;Downloads</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>根目录(&amp;R)</source>
        <translation>&amp;Raiz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>最近使用的文件夹(&amp;C)</source>
        <translation>Pastas r&amp;ecentes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>前往文件夹(&amp;G)…</source>
        <translation>&amp;Ir para pasta…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>前往文件夹</source>
        <translation>Ir para pasta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入路径：</source>
        <translation>Digite um caminho:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>搜索(&amp;S)…</source>
        <translation>&amp;Buscar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>比较文件夹(&amp;O)…</source>
        <translation>C&amp;omparar pastas…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>添加到收藏夹(&amp;A)</source>
        <translation>Adicionar aos &amp;favoritos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>收藏位置 &amp;%@</source>
        <translation>Favorito &amp;%@</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>键盘快捷键(&amp;K)</source>
        <translation>&amp;Atalhos de teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>键盘快捷键</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>关于 Ondrale(&amp;A)</source>
        <translation>&amp;Sobre o Ondrale</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SHORTCUT_HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>文件列表中</source>
        <translation>Na lista de arquivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜单</source>
        <translation>Menus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按 Esc 关闭此窗口。</source>
        <translation>Pressione Esc para fechar esta janela.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>版本 %@</source>
        <translation>Versão %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ondrale</source>
        <translation>Ondrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linux 压缩/解压文件管理器</source>
        <translation>Gerenciador de arquivos e arquivos compactados para Linux</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>压缩引擎：</source>
        <translation>Mecanismo de compactação:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7-Zip 的许可证随 7zip 软件包安装在 /usr/share/doc/7zip/；源代码见 https://www.7-zip.org/。</source>
        <translation>A licença do 7-Zip é instalada com o pacote 7zip em /usr/share/doc/7zip/; o código-fonte está em https://www.7-zip.org/.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>关于 Ondrale</source>
        <translation>Sobre o Ondrale</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <location filename="../src/operations/AppModel.cpp" line="+846"/>
        <source>选择</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消选择</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>通配符（如 *.txt）：</source>
        <translation>Curinga (por exemplo *.txt):</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>文件夹历史</source>
        <translation>Histórico de pastas</translation>
    </message>
    <message>
        <location line="-166"/>
        <location line="+166"/>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="-776"/>
        <source>正在更新 %@</source>
        <translation>Atualizando %@</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>请稍候</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>Já há uma tarefa em andamento.</translation>
    </message>
    <message>
        <location line="+586"/>
        <source>没有应用程序能打开「%@」。</source>
        <translation>Nenhum aplicativo pode abrir “%@”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>也没有安装声明能打开这种文件的应用程序。</source>
        <translation>Também não há nenhum aplicativo instalado que declare abrir este tipo de arquivo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>无法打开</source>
        <translation>Não é possível abrir</translation>
    </message>
    <message>
        <source>未能启动「%@」。</source>
        <translation type="vanished">Não foi possível iniciar “%@”.</translation>
    </message>
    <message>
        <location line="-613"/>
        <location line="+836"/>
        <source>不能修改</source>
        <translation>Não é possível alterar</translation>
    </message>
    <message>
        <source>「%@」是压缩的 tar 包，只能整体读取，不能在其中添加、删除或重命名项目。请解压后修改，再重新压缩。</source>
        <translation type="vanished">“%@” é um arquivo tar compactado, lido como um todo: não é possível adicionar, excluir ou renomear itens nele. Extraia-o, faça as alterações e compacte-o novamente.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>解压</source>
        <translation>Extrair</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包文件。</source>
        <translation>Selecione primeiro os arquivos compactados.</translation>
    </message>
    <message>
        <source>不能修改压缩包内的压缩包。</source>
        <translation type="vanished">Um arquivo compactado dentro de outro arquivo compactado não pode ser alterado.</translation>
    </message>
    <message>
        <source>「%@」只能浏览、解压和测试，改动无法写回它所在的压缩包。</source>
        <translation type="vanished">“%@” só pode ser navegado, extraído e testado: as alterações não podem ser gravadas de volta no arquivo compactado que o contém.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>未能移到废纸篓</source>
        <translation>Não foi possível mover para a Lixeira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些项目没有移动，仍在原处：</source>
        <translation>Estes itens não foram movidos e continuam onde estavam:</translation>
    </message>
</context>
<context>
    <name>ArchiveRewrite</name>
    <message>
        <location line="-941"/>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="+829"/>
        <source>「%@」的路径不能用来放回压缩包。</source>
        <translation>O caminho “%@” não pode ser usado para devolver o item ao arquivo compactado.</translation>
    </message>
    <message>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="-555"/>
        <source>7zz 只能读取「%@」这种格式，不能写入，所以改动无法保存到其中。</source>
        <translation>O 7zz só consegue ler o formato de “%@”, não gravá-lo, então as alterações não podem ser salvas nele.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>「%@」不是完好的 ar 归档。</source>
        <translation>“%@” não é um arquivo ar íntegro.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>「%@」中没有「%@」。</source>
        <translation>“%@” não contém “%@”.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%@ 以退出码 %@ 结束。</source>
        <translation>%@ terminou com o código de saída %@.</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>「%@」是 %@ 压缩的 tar 包。7zz 不能写入这种压缩，也没有找到能写入它的程序，所以无法改动它。</source>
        <translation>“%@” é um tar compactado com %@. O 7zz não consegue gravar essa compactação e nenhum programa que consiga foi encontrado, então ele não pode ser alterado.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>压缩包「%@」没有改变。</source>
        <translation>O arquivo compactado “%@” não foi alterado.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>磁盘空间不足：改写「%@」约需 %@，「%@」所在的磁盘只有 %@ 可用。</source>
        <translation>Espaço em disco insuficiente: regravar “%@” precisa de cerca de %@, e o disco de “%@” tem apenas %@ livres.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>新的「%@」没有通过测试。</source>
        <translation>O novo “%@” não passou no teste.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>7zz 没有把「%@」解压成一个 tar 文件。</source>
        <translation>O 7zz não descompactou “%@” em um único arquivo tar.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>改写期间「%@」被其他程序改动了。为了不覆盖那些改动，改写已放弃。</source>
        <translation>“%@” foi alterado por outro programa durante a regravação. A regravação foi abandonada para não sobrescrever essas alterações.</translation>
    </message>
</context>
<context>
    <name>AssocView</name>
    <message>
        <location filename="../src/ui/AssocView.cpp" line="+108"/>
        <source>用 Ondrale 打开以下类型的文件（双击打开）：</source>
        <translation>Abrir estes tipos de arquivo com o Ondrale (ao clicar duas vezes):</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>全部选中</source>
        <translation>Selecionar todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部取消</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>取消关联会把该类型交还给系统「归档实用工具」。macOS 可能会弹窗请你确认。</source>
        <translation>Remover uma associação devolve o tipo ao aplicativo que o abria antes ou à ferramenta de arquivos compactados da área de trabalho.</translation>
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
        <translation>Benchmark concluído.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>基准测试完成：总评分 %1 MIPS。</source>
        <translation>Benchmark concluído: classificação total %1 MIPS.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>基准测试完成：总评分 %1 MIPS（压缩 %2 MIPS，解压 %3 MIPS）。</source>
        <translation>Benchmark concluído: classificação total %1 MIPS (compactação %2 MIPS, descompactação %3 MIPS).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>重新开始</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>字典大小：</source>
        <translation>Tamanho do dicionário:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU 线程数：</source>
        <translation>Threads da CPU:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rating（MIPS）越高越好。</source>
        <translation>Avaliação (MIPS): quanto maior, melhor.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>基准测试已停止。</source>
        <translation>Benchmark interrompido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>基准测试没有完成。</source>
        <translation>O benchmark não foi concluído.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>性能基准测试</source>
        <translation>Teste de desempenho</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <location filename="../src/ui/CompareDialog.cpp" line="+56"/>
        <source>删除左侧</source>
        <translation>Excluir à esquerda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除右侧</source>
        <translation>Excluir à direita</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>不同（文件与文件夹）</source>
        <translation>Diferente (arquivo e pasta)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧大小</source>
        <translation>Tamanho à esquerda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧修改时间</source>
        <translation>Modificado à esquerda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>比较</source>
        <translation>Comparação</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+83"/>
        <source>操作</source>
        <translation>Ação</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>右侧大小</source>
        <translation>Tamanho à direita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右侧修改时间</source>
        <translation>Modificado à direita</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>不同步</source>
        <translation>Não sincronizado</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>连同其中的 %Ln 个项目</source>
        <translation>
            <numerusform>com %Ln item dentro</numerusform>
            <numerusform>com %Ln itens dentro</numerusform>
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
        <translation>Dados copiados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>说明</source>
        <translation>Observação</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>复制到%@（%@）：%@，共 %@</source>
        <translation>Copiar para %@ (%@): %@, %@ no total</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>左侧</source>
        <translation>a esquerda</translation>
    </message>
    <message numerus="yes">
        <location line="-2"/>
        <location line="+6"/>
        <source>%Ln 个项目</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln itens</numerusform>
        </translation>
    </message>
    <message>
        <location line="-3"/>
        <source>右侧</source>
        <translation>a direita</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>（从压缩包中删除）</source>
        <translation> (excluído do arquivo compactado)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>（移到废纸篓）</source>
        <translation> (movido para a lixeira)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除左侧：%@</source>
        <translation>Excluir à esquerda: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除右侧：%@</source>
        <translation>Excluir à direita: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>被替换的文件先移到废纸篓（压缩包中的由 7-Zip 替换）；删除在所有复制完成之后进行。</source>
        <translation>Os arquivos substituídos vão primeiro para a lixeira (num arquivo compactado o 7-Zip os substitui); as exclusões ocorrem depois que todas as cópias terminam.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln 个项目不能同步（已标出原因），不会处理。</source>
        <translation>
            <numerusform>%Ln item não pode ser sincronizado (o motivo está indicado) e não será alterado.</numerusform>
            <numerusform>%Ln itens não podem ser sincronizados (os motivos estão indicados) e não serão alterados.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>没有要同步的项目。</source>
        <translation>Não há nada para sincronizar.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>比较文件夹</source>
        <translation>Comparar pastas</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>左侧：%@</source>
        <translation>Esquerda: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>右侧：%@</source>
        <translation>Direita: %@</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>按名称</source>
        <translation>Por nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按大小和修改时间</source>
        <translation>Por tamanho e data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按内容</source>
        <translation>Por conteúdo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>包括子文件夹</source>
        <translation>Incluir subpastas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>重新比较</source>
        <translation>Comparar novamente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>比较方式：</source>
        <translation>Comparar:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>显示：</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>全部设为</source>
        <translation>Definir tudo como</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>为当前显示的所有项目选择同一种操作。</source>
        <translation>Escolher a mesma ação para todos os itens exibidos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>同步…</source>
        <translation>Sincronizar…</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+14"/>
        <source>正在比较…</source>
        <translation>Comparando…</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%@ (%@)</source>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>比较已停止。</source>
        <translation>A comparação foi interrompida.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>重新比较的结果：</source>
        <translation>Nova comparação:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>同步预览</source>
        <translation>Prévia da sincronização</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>开始同步</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>正在同步…</source>
        <translation>Sincronizando…</translation>
    </message>
</context>
<context>
    <name>CompareFlow</name>
    <message>
        <location filename="../src/operations/CompareFlow.cpp" line="+68"/>
        <source>%@：目标文件夹已不存在。</source>
        <translation>%@: a pasta de destino não existe mais.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%@：比较之后目标位置出现了同名项目，没有替换。</source>
        <translation>%@: depois da comparação apareceu ali um item com esse nome; ele não foi substituído.</translation>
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
        <translation>Não foi possível mover o item existente para a Lixeira, então ele não foi substituído. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%@：%@（新内容在「%@」）</source>
        <translation>%@: %@ (o novo conteúdo está em “%@”)</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+22"/>
        <source>比较文件夹</source>
        <translation>Comparar pastas</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>请先显示双栏：比较的是左右两栏显示的位置。</source>
        <translation>Mostre primeiro os dois painéis: a comparação é entre os locais dos painéis esquerdo e direito.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>「%@」和「%@」是同一个位置，或一个在另一个之内，不能比较。</source>
        <translation>“%@” e “%@” são o mesmo local, ou um está dentro do outro: não é possível compará-los.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>同步</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>没有要同步的项目。</source>
        <translation>Não há nada para sincronizar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请稍候</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>Outra tarefa está em execução.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>同步未全部完成</source>
        <translation>Sincronização incompleta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步已取消，之后的步骤都没有进行。</source>
        <translation>A sincronização foi cancelada; nenhuma das etapas seguintes foi feita.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步未全部完成：出错的步骤之后（包括删除）都没有进行。</source>
        <translation>A sincronização está incompleta: nada foi feito depois da etapa que falhou (exclusões incluídas).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步已完成。</source>
        <translation>A sincronização foi concluída.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>正在清理</source>
        <translation>Limpando</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>正在解压</source>
        <translation>Extraindo</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>正在复制</source>
        <translation>Copiando</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>正在准备添加</source>
        <translation>Preparando para adicionar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>正在添加到压缩包</source>
        <translation>Adicionando ao arquivo compactado</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在从压缩包删除</source>
        <translation>Excluindo do arquivo compactado</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>正在移到废纸篓</source>
        <translation>Movendo para a lixeira</translation>
    </message>
</context>
<context>
    <name>Comparer</name>
    <message>
        <location filename="../src/operations/Comparison.cpp" line="+265"/>
        <source>名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>O nome não é texto UTF-8 válido: nenhum caminho pode indicá-lo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>它不是普通文件、文件夹或符号链接。</source>
        <translation>Não é um arquivo comum, uma pasta nem um link simbólico.</translation>
    </message>
    <message>
        <location line="+208"/>
        <location line="+156"/>
        <source>7-Zip 列出这个成员的名称与存储的不同（名称含有换行符，或以旧编码存储且首尾有空白），无法单独指明它。</source>
        <translation>O 7-Zip lista o nome deste membro de forma diferente da armazenada (ele contém uma quebra de linha, ou foi armazenado numa página de código antiga com espaços no início ou no fim): não é possível indicá-lo sozinho.</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>无法读取「%@」：%@</source>
        <translation>Não é possível ler “%@”: %@</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>「%@」需要密码，请先在栏中打开它。</source>
        <translation>“%@” precisa de senha: abra-o primeiro num painel.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无法列出「%@」的内容：%@</source>
        <translation>Não é possível listar o conteúdo de “%@”: %@</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包中没有文件夹「%@」。</source>
        <translation>O arquivo compactado não tem a pasta “%@”.</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>仅在左侧</source>
        <translation>Só à esquerda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>仅在右侧</source>
        <translation>Só à direita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧较新</source>
        <translation>Mais recente à esquerda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右侧较新</source>
        <translation>Mais recente à direita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>不同</source>
        <translation>Diferente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>相同</source>
        <translation>Igual</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>只按名称比较：两侧都有的项目视为相同。</source>
        <translation>Comparado só pelo nome: itens presentes nos dois lados contam como iguais.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按大小和修改时间比较。</source>
        <translation>Comparado por tamanho e data de modificação.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>按内容比较：大小和 CRC32 校验和相同的文件视为相同，内容不同时再看修改时间。</source>
        <translation>Comparado pelo conteúdo: arquivos com o mesmo tamanho e a mesma soma CRC32 são iguais; se o conteúdo difere, decide a data de modificação.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>时间精确到秒。</source>
        <translation> Os horários são comparados ao segundo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包的列表只给出分钟，时间相差不到一分钟视为相同。</source>
        <translation> A listagem do arquivo compactado só dá minutos: horários com menos de um minuto de diferença contam como iguais.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>时间相差不超过 %n 秒视为相同：压缩包记录的时间只精确到 %n 秒。</source>
        <translation>
            <numerusform> Horários com no máximo %n segundo de diferença contam como iguais: o arquivo compactado registra os horários com precisão de apenas %n segundo.</numerusform>
            <numerusform> Horários com no máximo %n segundos de diferença contam como iguais: o arquivo compactado registra os horários com precisão de apenas %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n 个项目无法读取，未能比较。</source>
        <translation>
            <numerusform>%n item não pôde ser lido nem comparado.</numerusform>
            <numerusform>%n itens não puderam ser lidos nem comparados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopPlatform</name>
    <message>
        <location filename="../src/platform/DesktopPlatform.cpp" line="+108"/>
        <source>没有安装应用「%@」。</source>
        <translation>O aplicativo “%@” não está instalado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法从「%@」的描述中得到可运行的命令。</source>
        <translation>A descrição de “%@” não fornece nenhum comando executável.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法启动「%@」。</source>
        <translation>Não é possível iniciar “%@”.</translation>
    </message>
</context>
<context>
    <name>EditFlow</name>
    <message>
        <location filename="../src/operations/EditFlow.cpp" line="+33"/>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择要编辑的文件。</source>
        <translation>Selecione primeiro os arquivos a editar.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+7"/>
        <source>无法编辑</source>
        <translation>Não é possível editar</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>没有应用能打开「%@」这类文件（%@）。</source>
        <translation>Nenhum aplicativo consegue abrir arquivos como “%@” (%@).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%@」没有打开。</source>
        <translation>“%@” não foi aberto.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <location filename="../src/core/EngineProcess.cpp" line="+196"/>
        <source>无法启动 7zz。</source>
        <translation>Não é possível iniciar o 7zz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>找不到 7zz：%@</source>
        <translation>7zz não encontrado: %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+26"/>
        <source>无法运行 7zz：%@</source>
        <translation>Não é possível executar o 7zz: %@</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>「%@」不是普通文件（可能是命名管道或设备），7-Zip 不能读取它。</source>
        <translation>“%@” não é um arquivo comum (talvez um pipe nomeado ou um dispositivo); o 7-Zip não consegue lê-lo.</translation>
    </message>
    <message>
        <source>此系统上不能以数据流方式读取压缩包。</source>
        <translation type="vanished">Neste sistema, não é possível ler arquivos compactados como fluxo.</translation>
    </message>
</context>
<context>
    <name>EngineErrors</name>
    <message>
        <location filename="../src/core/EngineErrors.cpp" line="+527"/>
        <source>「%1」的数据已损坏（校验和不符）。</source>
        <translation>Os dados de “%1” estão danificados (a soma de verificação não confere).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据已损坏。</source>
        <translation>Os dados de “%1” estão danificados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」无法解开：密码不对，或数据已损坏。</source>
        <translation>Não é possível descriptografar “%1”: a senha está errada ou os dados estão danificados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的密码不对。</source>
        <translation>A senha de “%1” está errada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开「%1」：密码不对，或压缩包已损坏。</source>
        <translation>Não é possível abrir “%1”: a senha está errada ou o arquivo está danificado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」使用了 7zz 不支持的压缩方法。</source>
        <translation>“%1” usa um método de compactação que o 7zz não suporta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」使用了 7zz 不支持的功能。</source>
        <translation>“%1” usa um recurso que o 7zz não suporta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的文件头已损坏。</source>
        <translation>Os cabeçalhos de “%1” estão danificados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」不是压缩包，或者是 7zz 不认识的格式。</source>
        <translation>“%1” não é um arquivo compactado ou está em um formato que o 7zz não conhece.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」不是有效的 %2 压缩包。</source>
        <translation>“%1” não é um arquivo %2 válido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」已损坏，无法作为 %2 压缩包打开。</source>
        <translation>“%1” está danificado e não pode ser aberto como arquivo %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%1」所在的分卷不全：缺少后面的分卷，或某一卷不完整。</source>
        <translation>Os volumes de “%1” estão incompletos: falta um volume seguinte ou algum está cortado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%1」不完整：数据提前结束。</source>
        <translation>“%1” está incompleto: os dados terminam antes do esperado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>缺少分卷「%1」。</source>
        <translation>Falta o volume “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开分卷「%1」。</source>
        <translation>Não é possível abrir o volume “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据不在这些分卷中：可能缺少分卷。</source>
        <translation>Os dados de “%1” não estão nestes volumes: pode estar faltando um volume.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」缺少开头的部分：它可能是分卷压缩包中后面的一卷。</source>
        <translation>Falta o início de “%1”: pode ser um volume posterior de um arquivo multivolume.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法确认「%1」从哪里开始：前面可能缺少数据。</source>
        <translation>Não é possível saber onde “%1” começa: podem faltar dados antes dele.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据之后还有多余的内容。</source>
        <translation>Há dados extras após o fim de “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」中的压缩包前面还有其他数据。</source>
        <translation>O arquivo compactado em “%1” é precedido por outros dados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>链接「%1」指向「%2」，会写到解压位置之外，已跳过。</source>
        <translation>O link “%1” aponta para “%2”, fora da pasta de extração, por isso foi ignorado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>链接「%1」（指向「%2」）要经由另一个链接写入，可能写到解压位置之外，已跳过。</source>
        <translation>O link “%1” (para “%2”) seria gravado por meio de outro link, talvez fora da pasta de extração, por isso foi ignorado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%1」是指向符号链接的硬链接，已跳过。</source>
        <translation>“%1” é um link físico para um link simbólico e foi ignorado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法写入「%1」。</source>
        <translation>Não é possível gravar “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建文件夹「%1」。</source>
        <translation>Não é possível criar a pasta “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建目标文件夹「%1」。</source>
        <translation>Não é possível criar a pasta de destino “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法替换已有的「%1」。</source>
        <translation>Não é possível substituir “%1”, que já existe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建链接「%1」。</source>
        <translation>Não é possível criar o link “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法设置「%1」的属性。</source>
        <translation>Não é possível definir os atributos de “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法读取「%1」。</source>
        <translation>Não é possível ler “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开「%1」。</source>
        <translation>Não é possível abrir “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建文件「%1」。</source>
        <translation>Não é possível criar o arquivo “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法用新写好的压缩包替换「%1」。</source>
        <translation>Não é possível substituir “%1” pelo arquivo recém-gravado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」是只读文件。</source>
        <translation>“%1” é um arquivo somente leitura.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有与压缩包同名的文件夹。</source>
        <translation>Já existe uma pasta com o nome do arquivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>不能把压缩包加入它自己。</source>
        <translation>Um arquivo não pode ser adicionado a si mesmo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>要加入的项目中有多个名为「%1」的项目。</source>
        <translation>Vários dos itens a adicionar se chamam “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包中有多个名为「%1」的项目。</source>
        <translation>O arquivo contém vários itens chamados “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」超过了这种格式 4 GB 的上限。</source>
        <translation>“%1” excede o limite de 4 GB deste formato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7zz 不能对「%1」这种压缩包执行这项操作。</source>
        <translation>O 7zz não pode fazer esta operação em um arquivo como “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7zz 不能修改分卷压缩包「%1」。</source>
        <translation>O 7zz não pode alterar o arquivo multivolume “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内存不足。</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解压「%1」需要的内存超过了允许的上限，已跳过。</source>
        <translation>Extrair “%1” exige mais memória do que o permitido, por isso foi ignorado.</translation>
    </message>
</context>
<context>
    <name>EngineOutcome</name>
    <message>
        <location filename="../src/core/EngineOutcome.cpp" line="+131"/>
        <source>压缩包的数据之后还有多余的内容，已忽略。</source>
        <translation>O arquivo tem dados a mais depois do fim; eles foram ignorados.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>7zz 已被终止（信号 %1）</source>
        <translation>O 7zz foi encerrado (sinal %1)</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>压缩包不完整：数据提前结束</source>
        <translation>O arquivo está incompleto: os dados terminam antes do esperado</translation>
    </message>
    <message>
        <source>测试发现错误</source>
        <translation type="vanished">O teste encontrou erros</translation>
    </message>
    <message>
        <source>测试发现错误：%@</source>
        <translation type="vanished">O teste encontrou erros: %@</translation>
    </message>
    <message>
        <source>测试通过</source>
        <translation type="vanished">Teste aprovado</translation>
    </message>
    <message>
        <source>测试通过：%1，%2</source>
        <translation type="vanished">Teste aprovado: %1, %2</translation>
    </message>
    <message numerus="yes">
        <location line="+242"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln arquivo compactado</numerusform>
            <numerusform>%Ln arquivos compactados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln 个文件</source>
        <translation>
            <numerusform>%Ln arquivo</numerusform>
            <numerusform>%Ln arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>测试通过：%Ln 个文件</source>
        <translation type="vanished">
            <numerusform>Teste aprovado: %Ln arquivo</numerusform>
            <numerusform>Teste aprovado: %Ln arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-192"/>
        <source>另有 %n 处问题，详见详细信息。</source>
        <translation>
            <numerusform>Mais %n problema: veja os detalhes.</numerusform>
            <numerusform>Mais %n problemas: veja os detalhes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>无法启动 7zz。</source>
        <translation>Não é possível iniciar o 7zz.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>7zz 报告了错误。</source>
        <translation>O 7zz relatou um erro.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>压缩包有错误。</source>
        <translation>O arquivo tem erros.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包有错误：%@</source>
        <translation>O arquivo tem erros: %@</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>压缩包没有错误。</source>
        <translation>O arquivo não tem erros.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1都没有错误：%2。</source>
        <translation>%1 não têm erros: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>压缩包没有错误：%Ln 个文件。</source>
        <translation>
            <numerusform>O arquivo não tem erros: %Ln arquivo.</numerusform>
            <numerusform>O arquivo não tem erros: %Ln arquivos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>警告：%@</source>
        <translation>Aviso: %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7zz 的报告：</source>
        <translation>Relatório do 7zz:</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>解压出错</source>
        <translation>Erro na extração</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩出错</source>
        <translation>Erro na compactação</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名失败</source>
        <translation>Falha ao renomear</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除失败</source>
        <translation>Falha ao excluir</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>密码错误</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入正确的密码后重试。</source>
        <translation>Digite a senha correta e tente novamente.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <location filename="../src/panes/Entry.cpp" line="+97"/>
        <source>是</source>
        <translation>Sim</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>否</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>EntryModel</name>
    <message>
        <location filename="../src/ui/EntryModel.cpp" line="+40"/>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大小</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩后大小</source>
        <translation>Tamanho compactado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>修改时间</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>创建时间</source>
        <translation>Criado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>属性</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>方法</source>
        <translation>Método</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>加密</source>
        <translation>Criptografado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>注释</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>所在文件夹</source>
        <translation>Pasta</translation>
    </message>
</context>
<context>
    <name>ExtractConflicts</name>
    <message>
        <location filename="../src/operations/ExtractConflicts.cpp" line="+293"/>
        <source>是</source>
        <translation>Sim</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全是</source>
        <translation>Sim para todos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>否</source>
        <translation>Não</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全否</source>
        <translation>Não para todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名</source>
        <translation>Renomear automaticamente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全部自动重命名</source>
        <translation>Renomear tudo automaticamente</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>目标文件夹已包含同名文件：
%@</source>
        <translation>A pasta de destino já contém um arquivo com este nome:
%@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是否用压缩包中的文件替换已有文件？</source>
        <translation>Substituir o arquivo existente pelo do arquivo compactado?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>确认文件替换</source>
        <translation>Confirmar substituição de arquivo</translation>
    </message>
</context>
<context>
    <name>ExtractDialog</name>
    <message>
        <location filename="../src/ui/ExtractDialog.cpp" line="+52"/>
        <location line="+8"/>
        <source>解压：%@</source>
        <translation>Extrair: %@</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+162"/>
        <source>解压到：</source>
        <translation>Extrair para:</translation>
    </message>
    <message>
        <location line="-148"/>
        <source>「*」会替换成各压缩包的名称</source>
        <translation>“*” é substituído pelo nome de cada arquivo compactado</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在检查目标文件夹…</source>
        <translation>Verificando a pasta de destino…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>路径模式：</source>
        <translation>Modo de caminho:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消除重复的根文件夹</source>
        <translation>Eliminar pasta raiz duplicada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>覆盖方式：</source>
        <translation>Modo de sobrescrita:</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>只解压选中的 %Ln 个项目</source>
        <translation>
            <numerusform>Extrair apenas o %Ln item selecionado</numerusform>
            <numerusform>Extrair apenas os %Ln itens selecionados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>密码</source>
        <translation>Senha</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>显示密码</source>
        <translation>Mostrar senha</translation>
    </message>
</context>
<context>
    <name>ExtractFlow</name>
    <message>
        <location filename="../src/operations/ExtractFlow.cpp" line="+209"/>
        <source>密码错误</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入正确的密码后重试。</source>
        <translation>Digite a senha correta e tente novamente.</translation>
    </message>
    <message>
        <location line="+88"/>
        <location line="+398"/>
        <source>解压失败</source>
        <translation>Falha na extração</translation>
    </message>
    <message>
        <location line="-385"/>
        <location line="+400"/>
        <source>正在解压 %@</source>
        <translation>Extraindo %@</translation>
    </message>
    <message>
        <location line="-317"/>
        <source>这些项目已解压，但未能放到「%@」中：
%@</source>
        <translation>Estes itens foram extraídos, mas não puderam ser colocados em “%@”:
%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>它们留在「%@」中。</source>
        <translation>Eles ficaram em “%@”.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解压未全部完成</source>
        <translation>Extração não concluída por completo</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>解压</source>
        <translation>Extrair</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包。</source>
        <translation>Selecione primeiro um arquivo compactado.</translation>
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
        <translation>Extração concluída, com avisos</translation>
    </message>
</context>
<context>
    <name>ExtractOptions</name>
    <message>
        <location filename="../src/options/ExtractOptions.cpp" line="+10"/>
        <source>提示覆盖</source>
        <translation>Perguntar antes de sobrescrever</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>直接覆盖</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>跳过已有文件</source>
        <translation>Ignorar arquivos existentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名新文件</source>
        <translation>Renomear arquivos extraídos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名已有文件</source>
        <translation>Renomear arquivos existentes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>完整路径</source>
        <translation>Caminhos completos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无路径</source>
        <translation>Sem caminhos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>绝对路径</source>
        <translation>Caminhos absolutos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>从当前文件夹起的路径</source>
        <translation>Caminhos a partir da pasta atual</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln arquivo compactado</numerusform>
            <numerusform>%Ln arquivos compactados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtractSafety</name>
    <message numerus="yes">
        <location filename="../src/operations/ExtractSafety.cpp" line="+27"/>
        <source>……以及另外 %Ln 项</source>
        <translation>
            <numerusform>…e mais %Ln item</numerusform>
            <numerusform>…e mais %Ln itens</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>写到所选文件夹之外</source>
        <translation>Gravação fora da pasta escolhida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>以下项目将写到所选文件夹之外：
%@</source>
        <translation>Estes itens serão gravados fora da pasta escolhida:
%@</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>仍然解压</source>
        <translation>Extrair mesmo assim</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>以下链接指向目标文件夹之外，未解压：
%@</source>
        <translation>Estes links apontam para fora da pasta de destino e não foram extraídos:
%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>以下项目的路径经过压缩包中的链接，未解压：
%@</source>
        <translation>O caminho destes itens passa por um link do arquivo; eles não foram extraídos:
%@</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>部分项目未解压</source>
        <translation>Alguns itens não foram extraídos</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <location filename="../src/operations/FileOps.cpp" line="+101"/>
        <source>普通文件</source>
        <translation>um arquivo comum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件夹</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>符号链接</source>
        <translation>um link simbólico</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>命名管道</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>设备文件</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>套接字</source>
        <translation>um socket</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」是%@。</source>
        <translation>“%@” é %@.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>只能复制普通文件、文件夹和符号链接。</source>
        <translation> Apenas arquivos comuns, pastas e links simbólicos podem ser copiados.</translation>
    </message>
    <message>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="-768"/>
        <location filename="../src/operations/FileOps.cpp" line="+5"/>
        <source>已取消。</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <location filename="../src/operations/FileOps.cpp" line="+113"/>
        <source>「%@」：%@</source>
        <translation>“%@”: %@</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>目标文件夹在它自己之内。</source>
        <translation>A pasta de destino está dentro da própria pasta.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>「%@」是失效的符号链接。</source>
        <translation>“%@” é um link simbólico quebrado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%@」不存在。</source>
        <translation>“%@” não existe.</translation>
    </message>
</context>
<context>
    <name>FileSource</name>
    <message>
        <location filename="../src/core/ViewDocument.cpp" line="+48"/>
        <source>这不是普通文件（可能是文件夹、命名管道或设备），不能查看。</source>
        <translation>Este não é um arquivo comum (talvez uma pasta, um pipe nomeado ou um dispositivo); não pode ser visualizado.</translation>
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
        <translation>“%@” não é um arquivo comum.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>只能读取普通文件。</source>
        <translation> Apenas arquivos comuns podem ser lidos.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>不会写入它。</source>
        <translation> Nada será gravado nesse item.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>已取消。</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <location line="+137"/>
        <location line="+67"/>
        <source>无法创建文件夹「%@」。</source>
        <translation>Não é possível criar a pasta “%@”.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>没有找到分卷，没有合并任何内容。</source>
        <translation>Nenhuma parte foi encontrada; nada foi juntado.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>不会通过它写入。</source>
        <translation> Nada será gravado através desse link.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>只能覆盖普通文件。</source>
        <translation> Apenas um arquivo comum pode ser substituído.</translation>
    </message>
</context>
<context>
    <name>FolderAccess</name>
    <message>
        <location filename="../src/operations/FolderAccess.cpp" line="+87"/>
        <source>Ondrale 需要访问「%@」才能继续。请点「授权访问」（选择上层文件夹，例如个人文件夹，可一次授权全部）。</source>
        <translation>O Ondrale precisa de acesso a “%@” para continuar. Clique em “Conceder acesso” (escolha uma pasta mais acima, como a sua pasta pessoal, para conceder acesso a tudo de uma vez).</translation>
    </message>
</context>
<context>
    <name>FunctionKeyBar</name>
    <message>
        <location filename="../src/ui/FunctionKeyBar.cpp" line="+22"/>
        <source>查看</source>
        <translation>Ver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件夹</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>ItemsFlow</name>
    <message>
        <location filename="../src/operations/ItemsFlow.cpp" line="-206"/>
        <source>名称不能为空。</source>
        <translation>O nome não pode estar vazio.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能是“.”或“..”。</source>
        <translation>O nome não pode ser “.” nem “..”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能包含“/”。</source>
        <translation>O nome não pode conter “/”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能包含空字符。</source>
        <translation>O nome não pode conter um caractere nulo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包里的名称不能包含换行符或无法识别的字符：7zz 会把它们显示成别的字符。</source>
        <translation>Um nome dentro de um arquivo compactado não pode conter quebras de linha nem caracteres ilegíveis: o 7zz os exibe como outros caracteres.</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+8"/>
        <source>重命名</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新名称：</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <location line="+21"/>
        <location line="+21"/>
        <location line="+19"/>
        <source>重命名失败</source>
        <translation>Falha ao renomear</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>此文件夹中已有名为「%@」的项目。</source>
        <translation>Esta pasta já tem um item chamado “%@”.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>压缩包中有多个名为「%@」的项目，7zz 无法只改其中一个。压缩包没有改变。</source>
        <translation>O arquivo compactado contém vários itens chamados “%@”, e o 7zz não consegue renomear apenas um deles. O arquivo compactado não foi alterado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在重命名</source>
        <translation>Renomeando</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>7zz 没有找到「%@」，压缩包里没有改名。</source>
        <translation>O 7zz não encontrou “%@”; nada foi renomeado no arquivo compactado.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>新建文件夹</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>新建文件</source>
        <translation>Novo arquivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>名称：</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新建文本文档.txt</source>
        <translation>Novo documento de texto.txt</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+15"/>
        <source>已存在</source>
        <translation>Já existe</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+15"/>
        <location line="+16"/>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+15"/>
        <source>确认删除</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message numerus="yes">
        <location line="-15"/>
        <source>将 %Ln 个项目移到废纸篓？</source>
        <translation>
            <numerusform>Mover %Ln item para a Lixeira?</numerusform>
            <numerusform>Mover %Ln itens para a Lixeira?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>从压缩包中删除 %Ln 个项目？此操作不可撤销。</source>
        <translation>
            <numerusform>Excluir %Ln item do arquivo compactado? Isso não pode ser desfeito.</numerusform>
            <numerusform>Excluir %Ln itens do arquivo compactado? Isso não pode ser desfeito.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+32"/>
        <source>正在删除</source>
        <translation>Excluindo</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>确认永久删除</source>
        <translation>Confirmar exclusão permanente</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>永久删除 %Ln 个项目？它们不会移到废纸篓，此操作不可撤销。</source>
        <translation>
            <numerusform>Excluir permanentemente %Ln item? Ele não será movido para a Lixeira, e isso não pode ser desfeito.</numerusform>
            <numerusform>Excluir permanentemente %Ln itens? Eles não serão movidos para a Lixeira, e isso não pode ser desfeito.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>永久删除</source>
        <translation>Excluir permanentemente</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>未能全部删除</source>
        <translation>Nem tudo foi excluído</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些项目没有删除或没有删完：</source>
        <translation>Estes itens não foram excluídos, ou não por completo:</translation>
    </message>
</context>
<context>
    <name>JobView</name>
    <message>
        <location filename="../src/ui/JobView.cpp" line="+25"/>
        <source>正在计算…</source>
        <translation>Calculando…</translation>
    </message>
</context>
<context>
    <name>KeyCommand</name>
    <message>
        <location filename="../src/operations/KeyCommand.cpp" line="+35"/>
        <source>打开所选项目</source>
        <translation>Abrir os itens selecionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示属性</source>
        <translation>Mostrar propriedades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在压缩包内浏览</source>
        <translation>Navegar no arquivo compactado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用默认应用打开</source>
        <translation>Abrir com o aplicativo padrão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重命名</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用编辑器打开</source>
        <translation>Abrir em um editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制（到另一栏）</source>
        <translation>Copiar (para o outro painel)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动（到另一栏）</source>
        <translation>Mover (para o outro painel)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件夹</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示或隐藏双栏</source>
        <translation>Mostrar ou ocultar o segundo painel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>切换到另一栏</source>
        <translation>Alternar para o outro painel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上层文件夹</source>
        <translation>Pasta superior</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location line="+1"/>
        <source>移到废纸篓</source>
        <translation>Mover para a Lixeira</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+1"/>
        <source>永久删除</source>
        <translation>Excluir permanentemente</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>选择或取消选择当前项目，移到下一项</source>
        <translation>Selecionar ou desmarcar o item atual e passar ao próximo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>当前项目的菜单</source>
        <translation>Menu do item atual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>筛选显示的项目</source>
        <translation>Filtrar os itens mostrados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>清除筛选，停止搜索或读取</source>
        <translation>Limpar o filtro, parar uma busca ou uma leitura</translation>
    </message>
    <message>
        <source>清除筛选，停止搜索</source>
        <translation type="vanished">Limpar o filtro, parar a busca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件夹历史</source>
        <translation>Histórico de pastas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前往收藏位置 1–9</source>
        <translation>Ir para o favorito 1–9</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>把当前位置存为收藏位置 1–9</source>
        <translation>Salvar este local como favorito 1–9</translation>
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
        <translation>Tarefa em segundo plano</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>后台任务仍在进行。要停止并退出吗？</source>
        <translation>Uma tarefa em segundo plano ainda está em execução. Pará-la e sair?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>停止并退出</source>
        <translation>Parar e sair</translation>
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
        <translation>Falha na extração</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>正在解压 %@</source>
        <translation>Extraindo %@</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+48"/>
        <source>解压未全部完成</source>
        <translation>Extração não concluída por completo</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法打开</source>
        <translation>Não é possível abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7zz 没有把「%@」解压成文件。</source>
        <translation>O 7zz não extraiu “%@” como arquivo.</translation>
    </message>
</context>
<context>
    <name>MemberStream</name>
    <message>
        <location filename="../src/core/MemberStream.cpp" line="+102"/>
        <source>无法读取「%@」：密码错误，或需要密码。</source>
        <translation>Não é possível ler “%@”: a senha está errada ou é necessária uma senha.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>7zz 在压缩包中找不到「%@」。</source>
        <translation>O 7zz não encontra “%@” no arquivo compactado.</translation>
    </message>
</context>
<context>
    <name>NameDecoding</name>
    <message>
        <location filename="../src/core/NameDecoding.cpp" line="+234"/>
        <source>自动</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GBK（简体中文）</source>
        <translation>GBK (chinês simplificado)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Big5（繁体中文）</source>
        <translation>Big5 (chinês tradicional)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shift-JIS（日文）</source>
        <translation>Shift-JIS (japonês)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CP949（韩文）</source>
        <translation>CP949 (coreano)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CP866（俄文）</source>
        <translation>CP866 (russo)</translation>
    </message>
</context>
<context>
    <name>OpenArchiveDialog</name>
    <message>
        <location filename="../src/ui/OpenArchiveDialog.cpp" line="+9"/>
        <source>打开压缩包…</source>
        <translation>Abrir arquivo compactado…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>压缩包</source>
        <translation>Arquivos compactados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所有文件</source>
        <translation>Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>OptionsView</name>
    <message>
        <location filename="../src/ui/OptionsView.cpp" line="+59"/>
        <source>系统</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale</source>
        <translation>Ondrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件管理器</source>
        <translation>Gerenciador de arquivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件夹</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>显示「..」项</source>
        <translation>Mostrar o item “..”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示隐藏文件</source>
        <translation>Mostrar arquivos ocultos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>整行选择</source>
        <translation>Selecionar linhas inteiras</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>显示网格线</source>
        <translation>Mostrar linhas de grade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>双栏时在下方显示功能键（F4–F8）</source>
        <translation>Mostrar as teclas de função (F4–F8) embaixo com o painel duplo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>（macOS 表格始终整行选择）</source>
        <translation>(As tabelas sempre selecionam linhas inteiras)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>在桌面的文件管理器中显示解压结果</source>
        <translation>Mostrar os arquivos extraídos no gerenciador de arquivos da área de trabalho</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>不勾选时，解压好的文件夹显示在 Ondrale 的另一栏中。</source>
        <translation>Quando desmarcado, a pasta extraída é mostrada no outro painel do Ondrale.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>系统临时文件夹</source>
        <translation>A pasta temporária do sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>指定位置</source>
        <translation>Um local escolhido</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>工作文件夹：</source>
        <translation>Pasta de trabalho:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>用于从压缩包中拖出或打开文件时的临时解压。</source>
        <translation>Usada para extração temporária quando arquivos são arrastados para fora de um arquivo compactado ou abertos a partir dele.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>选择工作文件夹</source>
        <translation>Escolher a pasta de trabalho</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>跟随系统</source>
        <translation>Seguir o sistema</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>语言：</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>更改语言后需要重新启动应用。</source>
        <translation>Mudar o idioma exige reiniciar o aplicativo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>需要重新启动</source>
        <translation>Reinício necessário</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新的语言将在重新启动后生效。现在重新启动吗？</source>
        <translation>O novo idioma entra em vigor após reiniciar. Reiniciar agora?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>立即重新启动</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>设置</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>PaneMenu</name>
    <message>
        <location filename="../src/ui/PaneMenu.cpp" line="+22"/>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在内部打开</source>
        <translation>Abrir internamente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在外部打开</source>
        <translation>Abrir externamente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解压…</source>
        <translation>Extrair…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>测试</source>
        <translation>Testar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>添加到压缩包…</source>
        <translation>Adicionar ao arquivo compactado…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到…</source>
        <translation>Copiar para…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动到…</source>
        <translation>Mover para…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>永久删除…</source>
        <translation>Excluir permanentemente…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>*（全部）</source>
        <translation>* (todos)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>属性</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>解压到同名文件夹</source>
        <translation>Extrair para uma pasta com o mesmo nome</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压到「%@」</source>
        <translation>Extrair para “%@”</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压到各自的文件夹</source>
        <translation>Extrair cada um para sua própria pasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解压到此处</source>
        <translation>Extrair aqui</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>文件名编码</source>
        <translation>Codificação dos nomes de arquivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>自动（%@）</source>
        <translation>Automático (%@)</translation>
    </message>
</context>
<context>
    <name>PaneView</name>
    <message>
        <location filename="../src/ui/PaneView.cpp" line="+265"/>
        <source>没有匹配的项目</source>
        <translation>Nenhum item correspondente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件夹不存在</source>
        <translation>Esta pasta não existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有权限读取此文件夹</source>
        <translation>Você não tem permissão para ler esta pasta</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <location filename="../src/panes/Panel.cpp" line="+200"/>
        <location line="+879"/>
        <source>路径不存在</source>
        <translation>O caminho não existe</translation>
    </message>
    <message>
        <location line="-878"/>
        <source>「%@」不存在，显示的是「%@」。</source>
        <translation>“%@” não existe. Mostrando “%@”.</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>从第一卷「%@」打开</source>
        <translation>Aberto a partir do primeiro volume “%@”</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>无法作为压缩包打开</source>
        <translation>Não é possível abrir como arquivo compactado</translation>
    </message>
    <message>
        <location line="-140"/>
        <location line="+402"/>
        <location line="+16"/>
        <source>无法打开</source>
        <translation>Não é possível abrir</translation>
    </message>
    <message>
        <location line="-417"/>
        <location line="+418"/>
        <source>「%@」不是普通文件，不能作为压缩包打开。</source>
        <translation>“%@” não é um arquivo comum e não pode ser aberto como arquivo compactado.</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>压缩包还在读取中</source>
        <translation>O arquivo compactado ainda está sendo lido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%@」还没有读完，读完之后才能处理其中的项目。按 Esc 可以停止读取。</source>
        <translation>“%@” ainda não foi lido por completo; seus itens podem ser processados depois. Pressione Esc para parar a leitura.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>「%@」的名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>O nome de “%@” não é um texto UTF-8 válido, então nenhum caminho pode indicá-lo.</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <location filename="../src/ui/ProgressPanel.cpp" line="+56"/>
        <source>后台</source>
        <translation>Segundo plano</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+154"/>
        <source>暂停</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <location line="-153"/>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>已用时间：</source>
        <translation>Decorrido:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>总大小：</source>
        <translation>Tamanho total:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>剩余时间：</source>
        <translation>Restante:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>速度：</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件：</source>
        <translation>Arquivos:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已处理：</source>
        <translation>Processado:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩率：</source>
        <translation>Taxa de compactação:</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>（已暂停）</source>
        <translation>(pausado)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>继续</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>QtQuestions</name>
    <message>
        <location filename="../src/ui/QtQuestions.cpp" line="+95"/>
        <location line="+14"/>
        <source>详细信息</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>隐藏详细信息</source>
        <translation>Ocultar detalhes</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>授权访问</source>
        <translation>Conceder acesso</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>选择</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+72"/>
        <source>搜索</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>在此文件夹及其所有子文件夹中查找。</source>
        <translation>Procura nesta pasta e em todas as subpastas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在压缩包的此文件夹及其所有子文件夹中查找。</source>
        <translation>Procura nesta pasta do arquivo compactado e em todas as subpastas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>名称中的文字，或 *.txt 之类的通配符</source>
        <translation>Texto do nome ou um padrão como *.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名称(&amp;N)：</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+24"/>
        <source>不限</source>
        <translation>Qualquer</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>大小(&amp;S)：</source>
        <translation>&amp;Tamanho:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>修改日期(&amp;M)：</source>
        <translation>&amp;Modificado:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>同时搜索压缩包内的项目(&amp;A)</source>
        <translation>Pesquisar também dentro de &amp;arquivos compactados</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>「%@」已加密</source>
        <translation>“%@” está criptografado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>输入密码</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>输入的密码不能打开「%@」。</source>
        <translation>A senha não abre “%@”.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>密码错误</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>重试</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <location filename="../src/ui/RenameDialog.cpp" line="+69"/>
        <source>原名称</source>
        <translation>Nome original</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新名称</source>
        <translation>Novo nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>问题</source>
        <translation>Problema</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>批量重命名</source>
        <translation>Renomear vários</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>[N] 名称（不含扩展名）&#x3000;[E] 扩展名&#x3000;[N2-5] 名称的第 2 到第 5 个字符&#x3000;[C] 计数器&#x3000;[C:3] 三位数的计数器
[Y] 年&#x3000;[M] 月&#x3000;[D] 日&#x3000;[h] 时&#x3000;[m] 分&#x3000;[s] 秒（修改时间）&#x3000;[[ 表示字符「[」</source>
        <translation>[N] nome (sem extensão)   [E] extensão   [N2-5] caracteres 2 a 5 do nome   [C] contador   [C:3] contador de três dígitos
[Y] ano   [M] mês   [D] dia   [h] hora   [m] minuto   [s] segundo (data de modificação)   [[ representa o caractere “[”</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>名称模式：</source>
        <translation>Padrão de nome:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>[N] 名称</source>
        <translation>[N] Nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[E] 扩展名</source>
        <translation>[E] Extensão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[C] 计数器</source>
        <translation>[C] Contador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>时间</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>起始：</source>
        <translation>Início:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>步长：</source>
        <translation>Incremento:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>位数：</source>
        <translation>Dígitos:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>计数器：</source>
        <translation>Contador:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>正则表达式</source>
        <translation>Expressão regular</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换文本中的 \1 到 \9 代表括号捕获的内容。</source>
        <translation>No texto de substituição, \1 a \9 representam o que os parênteses capturaram.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换为：</source>
        <translation>Substituir por:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>查找：</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>不变</source>
        <translation>Sem alteração</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>小写</source>
        <translation>minúsculas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>大写</source>
        <translation>MAIÚSCULAS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>每个词首字母大写</source>
        <translation>Inicial maiúscula em cada palavra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大小写：</source>
        <translation>Maiúsculas:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重命名</source>
        <translation>Renomear</translation>
    </message>
    <message numerus="yes">
        <location line="+60"/>
        <source>%Ln 个项目将重命名。</source>
        <translation>
            <numerusform>%Ln item será renomeado.</numerusform>
            <numerusform>%Ln itens serão renomeados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln 个项目有问题（已标出），解决之前不能重命名。</source>
        <translation>
            <numerusform> %Ln item tem um problema (marcado); nada pode ser renomeado até que ele seja resolvido.</numerusform>
            <numerusform> %Ln itens têm problemas (marcados); nada pode ser renomeado até que sejam resolvidos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameFlow</name>
    <message numerus="yes">
        <location filename="../src/operations/RenameFlow.cpp" line="+105"/>
        <source>……等 %Ln 个</source>
        <translation>
            <numerusform>… (%Ln no total)</numerusform>
            <numerusform>… (%Ln no total)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>批量重命名</source>
        <translation>Renomear vários</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>请先选择要重命名的项目。</source>
        <translation>Selecione primeiro os itens a renomear.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>搜索结果中的项目可能位于不同的文件夹，不能一起重命名。请在它们所在的文件夹中重命名。</source>
        <translation>Os itens dos resultados da busca podem estar em pastas diferentes e não podem ser renomeados juntos. Renomeie-os nas pastas em que estão.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>压缩包中有多个成员与这些项目同名，7zz 无法只改其中一个，已略过：</source>
        <translation>O arquivo compactado contém vários itens com o mesmo nome destes, e o 7zz não consegue renomear apenas um deles. Eles foram ignorados:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>新名称与原名称相同，没有需要重命名的项目。</source>
        <translation>Os novos nomes são iguais aos originais; não há nada a renomear.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」→「%@」：%@</source>
        <translation>“%@” → “%@”: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>这些项目无法重命名，没有改动任何项目：</source>
        <translation>Estes itens não podem ser renomeados; nada foi alterado:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法重命名</source>
        <translation>Não é possível renomear</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>正在撤销重命名</source>
        <translation>Desfazendo a renomeação</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+90"/>
        <source>正在重命名</source>
        <translation>Renomeando</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>%@ → %@</source>
        <translation>%@ → %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%@」没有改名为「%@」：%@</source>
        <translation>“%@” não foi renomeado para “%@”: %@</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>已重命名 %Ln 个项目。</source>
        <translation>
            <numerusform>%Ln item foi renomeado.</numerusform>
            <numerusform>%Ln itens foram renomeados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln 个项目保留原名。</source>
        <translation>
            <numerusform> %Ln item manteve o nome.</numerusform>
            <numerusform> %Ln itens mantiveram o nome.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已重命名：</source>
        <translation>Renomeados:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保留原名：</source>
        <translation>Mantiveram o nome:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%@」没能改回原名，现在名为「%@」。</source>
        <translation>“%@” não pôde voltar ao nome original e agora se chama “%@”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名已取消</source>
        <translation>Renomeação cancelada</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+59"/>
        <source>重命名失败</source>
        <translation>Falha ao renomear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7zz 没有给这些项目改名：</source>
        <translation>O 7zz não renomeou estes itens:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>撤销上次重命名</source>
        <translation>Desfazer a última renomeação</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有可以撤销的重命名。</source>
        <translation>Não há renomeação para desfazer.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>「%@」已不在，或已换成另一个项目</source>
        <translation>“%@” não existe mais ou foi substituído por outro item</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有另一个项目名为「%@」</source>
        <translation>Já existe outro item chamado “%@”</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」在上次重命名之后有了改动，无法撤销：</source>
        <translation>A pasta “%@” mudou desde a última renomeação, que por isso não pode ser desfeita:</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>把「%@」中 %Ln 个项目改回原来的名称？</source>
        <translation>
            <numerusform>Devolver o nome original a %Ln item em “%@”?</numerusform>
            <numerusform>Devolver os nomes originais a %Ln itens em “%@”?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>撤销</source>
        <translation>Desfazer</translation>
    </message>
</context>
<context>
    <name>RenamePlan</name>
    <message>
        <location filename="../src/operations/RenamePlan.cpp" line="+88"/>
        <source>模式中的「[」没有对应的「]」；字面的「[」请写作「[[」。</source>
        <translation>Um “[” no padrão não tem o “]” correspondente; para um “[” literal, escreva “[[”.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>无法识别占位符「[%@]」。</source>
        <translation>O marcador “[%@]” não é reconhecido.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>正则表达式有误：%@</source>
        <translation>Erro na expressão regular: %@</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>此项目没有修改时间。</source>
        <translation>Este item não tem data de modificação.</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>名称超过 255 字节。</source>
        <translation>O nome ultrapassa 255 bytes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称首尾有空格：选中的项目里有按代码页存储的名称，7zz 无法在同一次改名中接受它。</source>
        <translation>O nome começa ou termina com espaço: entre os itens selecionados há nomes armazenados em uma página de código, e o 7zz não consegue aceitar esse nome na mesma renomeação.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>与另一个选中项目的新名称相同。</source>
        <translation>Igual ao novo nome de outro item selecionado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹中已有同名的项目。</source>
        <translation>A pasta já tem um item com este nome.</translation>
    </message>
</context>
<context>
    <name>ReplaceVersions</name>
    <message>
        <location filename="../src/operations/ReplaceVersions.cpp" line="+25"/>
        <source>文件夹</source>
        <translation>Pasta</translation>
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
        <translation>Arquivo existente</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>压缩包中的文件</source>
        <translation>Arquivo no arquivo compactado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>新文件</source>
        <translation>Novo arquivo</translation>
    </message>
</context>
<context>
    <name>ReportsFlow</name>
    <message>
        <location filename="../src/operations/ReportsFlow.cpp" line="+53"/>
        <source>只能计算普通文件的校验和。</source>
        <translation> Somas de verificação só podem ser calculadas para arquivos comuns.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>无法读取压缩包的内容：%@</source>
        <translation>Não é possível ler o conteúdo do arquivo: %@</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>测试</source>
        <translation>Testar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包。</source>
        <translation>Selecione primeiro um arquivo compactado.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln arquivo compactado</numerusform>
            <numerusform>%Ln arquivos compactados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在测试 %@</source>
        <translation>Testando %@</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>测试完成：没有发现错误</source>
        <translation>Teste concluído: nenhum erro encontrado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>测试发现错误</source>
        <translation>O teste encontrou erros</translation>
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
        <translation>Selecione primeiro os arquivos.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>「%@」的名称含有换行符或无法识别的字符，7zz 会把它报告成别的名称。</source>
        <translation>O nome “%@” contém uma quebra de linha ou caracteres ilegíveis; o 7zz o informaria com outro nome.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>校验和 %@</source>
        <translation>Somas de verificação: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部</source>
        <translation>todas</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>压缩包：%@
</source>
        <translation>Arquivo compactado: %@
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
        <translation>Nome: %@
Caminho: %@
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>大小：%@（%@）
</source>
        <translation>Tamanho: %@ (%@)
</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>压缩后大小：%@
</source>
        <translation>Tamanho compactado: %@
</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>修改时间：%@
创建时间：%@
属性：%@
</source>
        <translation>Modificado: %@
Criado: %@
Atributos: %@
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
        <translation>Método: %@
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>加密：%@
</source>
        <translation>Criptografado: %@
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注释：%@
</source>
        <translation>Comentário: %@
</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>项目：%@（文件夹 %@，文件 %@）
大小：%@（%@）
</source>
        <translation>Itens: %@ (pastas: %@, arquivos: %@)
Tamanho: %@ (%@)
</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+11"/>
        <source>属性</source>
        <translation>Propriedades</translation>
    </message>
</context>
<context>
    <name>RowReach</name>
    <message>
        <location filename="../src/operations/RowReach.cpp" line="+120"/>
        <location line="+7"/>
        <source>无法处理这些项目</source>
        <translation>Alguns itens não podem ser processados</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>这些项目的名称不是有效的 UTF-8 文本，无法用路径指明它们，已略过：
%@</source>
        <translation>Os nomes destes itens não são texto UTF-8 válido, então nenhum caminho pode indicá-los. Eles foram ignorados:
%@</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>这些项目位于压缩包内，请先打开压缩包，已略过：
%@</source>
        <translation>Estes itens estão dentro de arquivos compactados; abra o arquivo compactado primeiro. Ignorados:
%@</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法单独解压</source>
        <translation>Não é possível extrair isoladamente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包中这些成员的名称含有换行符，或以旧编码存储且首尾有空白，7-Zip 无法单独指明它们，已略过：
%@

解压整个压缩包时会包括它们。</source>
        <translation>Os nomes destes itens contêm uma quebra de linha ou estão armazenados em uma codificação antiga com espaços no início ou no fim, então o 7-Zip não consegue indicá-los isoladamente. Eles foram ignorados:
%@

Ao extrair o arquivo compactado inteiro, eles são incluídos.</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <location filename="../src/core/Runner.cpp" line="+67"/>
        <source>请稍候</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>Outra tarefa está em execução.</translation>
    </message>
</context>
<context>
    <name>SaveBack</name>
    <message>
        <source>「%@」在另一个压缩包里，改动不能直接写回。</source>
        <translation type="vanished">“%@” está dentro de outro arquivo compactado; as alterações não podem ser gravadas diretamente.</translation>
    </message>
    <message>
        <source>「%@」是压缩的 tar 包，不能直接更新其中的文件。</source>
        <translation type="vanished">“%@” é um arquivo tar compactado; os arquivos nele não podem ser atualizados diretamente.</translation>
    </message>
    <message>
        <location filename="../src/operations/SaveBack.cpp" line="+360"/>
        <source>「%@」是分卷压缩包，不能更新。</source>
        <translation>“%@” é um arquivo compactado em volumes e não pode ser atualizado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7zz 不能更新 %@ 格式的压缩包。</source>
        <translation>O 7zz não pode atualizar arquivos compactados no formato %@.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩包「%@」已不在原处。</source>
        <translation>O arquivo compactado “%@” não está mais onde estava.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>压缩包「%@」不能写入：%@。</source>
        <translation>Não é possível gravar no arquivo compactado “%@”: %@.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>「%@」已修改，但没有放回压缩包「%@」。</source>
        <translation>“%@” foi modificado, mas não voltou ao arquivo compactado “%@”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+257"/>
        <location line="+84"/>
        <source>修改后的文件在：</source>
        <translation>O arquivo modificado está em:</translation>
    </message>
    <message>
        <location line="-332"/>
        <location line="+5"/>
        <source>更新压缩包</source>
        <translation>Atualizar arquivo compactado</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>「%@」已修改，还没有放回压缩包「%@」。要更新压缩包吗？</source>
        <translation>“%@” foi modificado e ainda não voltou ao arquivo compactado “%@”. Atualizar o arquivo compactado?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>更新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>放弃修改</source>
        <translation>Descartar alterações</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>保留副本</source>
        <translation>Manter cópia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%@」已修改。要更新压缩包「%@」吗？</source>
        <translation>“%@” foi modificado. Atualizar o arquivo compactado “%@”?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>不更新</source>
        <translation>Não atualizar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法更新压缩包</source>
        <translation>Não é possível atualizar o arquivo compactado</translation>
    </message>
    <message>
        <source>正在更新 %@</source>
        <translation type="vanished">Atualizando %@</translation>
    </message>
    <message>
        <location line="+212"/>
        <source>更新压缩包失败</source>
        <translation>Falha ao atualizar o arquivo compactado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%@」没有放回压缩包「%@」。</source>
        <translation>“%@” não voltou ao arquivo compactado “%@”.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>「%@」没有移到「%@」：%@</source>
        <translation>“%@” não foi movido para “%@”: %@</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>修改过的文件已保留</source>
        <translation>Arquivos modificados mantidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些文件的修改没有放回压缩包，已保存在：</source>
        <translation>As alterações destes arquivos não voltaram aos arquivos compactados; foram salvas em:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法保留修改过的文件</source>
        <translation>Não é possível manter os arquivos modificados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ondrale 没有退出，以免这些修改随工作文件夹一起删除。</source>
        <translation>O Ondrale não foi fechado, para que estas alterações não sejam apagadas com a pasta de trabalho.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>修改过的文件已保留在：%@</source>
        <translation>Arquivo modificado mantido em: %@</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <location filename="../src/platform/ServiceFiles.cpp" line="+77"/>
        <source>无法设为可执行：%1</source>
        <translation>Não é possível tornar %1 executável</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法写入 %1：%2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>ServicesInfo</name>
    <message>
        <location filename="../src/ui/ServicesInfo.cpp" line="+19"/>
        <source>Finder 右键菜单（快速操作 / 服务）</source>
        <translation>Menu de contexto do gerenciador de arquivos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>在 Finder 中右键文件 → 「快速操作」或「服务」可看到：</source>
        <translation>Clique com o botão direito em arquivos no Dolphin (Ações / Ondrale) ou no Arquivos do GNOME (Scripts) para ver:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>如果看不到：打开「系统设置 → 键盘 → 键盘快捷键 → 服务 → 文件和文件夹」，勾选上面这些「Ondrale」项目。</source>
        <translation>Se eles não aparecerem: o menu de serviço do Dolphin e os scripts do Arquivos do GNOME são instalados apenas para a sua conta; “Atualizar serviços” os instala novamente, junto com a entrada de aplicativo do Ondrale, para esta cópia do Ondrale.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>打开键盘快捷键设置</source>
        <translation>Abrir configurações de atalhos de teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>刷新服务菜单</source>
        <translation>Atualizar serviços</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ondrale：添加到压缩包…</source>
        <translation>Ondrale: Adicionar ao arquivo compactado…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：压缩为 .7z</source>
        <translation>Ondrale: Compactar como .7z</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale：压缩为 .zip</source>
        <translation>Ondrale: Compactar como .zip</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：解压到当前位置</source>
        <translation>Ondrale: Extrair aqui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale：解压到同名文件夹</source>
        <translation>Ondrale: Extrair para uma pasta com o mesmo nome</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：CRC SHA 校验</source>
        <translation>Ondrale: Somas de verificação CRC SHA</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法刷新服务菜单</source>
        <translation>Não é possível atualizar os serviços</translation>
    </message>
</context>
<context>
    <name>StagedExtraction</name>
    <message>
        <location filename="../src/core/StagedExtraction.cpp" line="+106"/>
        <source>无法创建文件夹「%@」。</source>
        <translation>Não é possível criar a pasta “%@”.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法在「%@」中创建临时文件夹：%@</source>
        <translation>Não é possível criar uma pasta temporária em “%@”: %@</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/ui/StatusBar.cpp" line="+39"/>
        <source>停止搜索</source>
        <translation>Parar a busca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>停止读取</source>
        <translation>Parar a leitura</translation>
    </message>
    <message numerus="yes">
        <location line="+121"/>
        <source>选定 %1 / %Ln 个项目</source>
        <translation>
            <numerusform>%1 de %Ln item selecionado</numerusform>
            <numerusform>%1 de %Ln itens selecionados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选定大小 %@</source>
        <translation>Tamanho selecionado: %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>总计 %@</source>
        <translation>Total: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>修改时间 %@</source>
        <translation>Modificado: %@</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln 个项目未显示</source>
        <translation>
            <numerusform>%Ln item não exibido</numerusform>
            <numerusform>%Ln itens não exibidos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>这些成员的路径以“/”开头或含有“..”，会指向压缩包之外，因此不显示；解压整个压缩包时仍会包括它们。</source>
        <translation>Os caminhos destes itens começam com “/” ou contêm “..” e apontariam para fora do arquivo compactado, por isso não são exibidos; extrair o arquivo compactado inteiro ainda os inclui.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>显示 %1 / %Ln 个项目</source>
        <translation>
            <numerusform>Mostrando %1 de %Ln item</numerusform>
            <numerusform>Mostrando %1 de %Ln itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>正在搜索，已找到 %Ln 个</source>
        <translation>
            <numerusform>Buscando, %Ln encontrado</numerusform>
            <numerusform>Buscando, %Ln encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>找到 %Ln 个</source>
        <translation>
            <numerusform>%Ln encontrado</numerusform>
            <numerusform>%Ln encontrados</numerusform>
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
            <numerusform>%Ln item não pôde ser lido</numerusform>
            <numerusform>%Ln itens não puderam ser lidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个文件夹无法读取</source>
        <translation type="vanished">
            <numerusform>%Ln pasta não pôde ser lida</numerusform>
            <numerusform>%Ln pastas não puderam ser lidas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>正在读取「%@」，已读 %@ 个项目</source>
        <translation>Lendo “%@”: %@ itens lidos até agora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>正在读取「%@」…</source>
        <translation>Lendo “%@”…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>格式：%@</source>
        <translation>Formato: %@</translation>
    </message>
</context>
<context>
    <name>SyncPlanner</name>
    <message>
        <location filename="../src/operations/SyncPlan.cpp" line="+98"/>
        <location line="+12"/>
        <source>「%@」是只读的，不能写入。</source>
        <translation>“%@” é somente leitura: nada pode ser gravado ali.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>「%@」在另一个压缩包内，改动无法写回它所在的压缩包。</source>
        <translation>“%@” está dentro de outro arquivo compactado: as alterações não podem ser gravadas de volta no arquivo que o contém.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%@」是压缩的 tar 包，只能整体读取，不能在其中添加或删除项目。</source>
        <translation>“%@” é um tar compactado, lido só por inteiro: não é possível adicionar nem excluir itens nele.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7-Zip 不能修改「%@」这种格式的压缩包。</source>
        <translation>O 7-Zip não pode alterar arquivos compactados no formato de “%@”.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>两侧的文件不同，但修改时间相同，无法判断哪一侧较新。</source>
        <translation>Os arquivos são diferentes, mas têm a mesma data de modificação: não dá para saber qual lado é mais recente.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>一侧是文件，另一侧是同名的文件夹，不能互相替换。</source>
        <translation>Um arquivo de um lado e uma pasta com o mesmo nome do outro não podem substituir um ao outro.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>O nome não é texto UTF-8 válido: nenhum caminho pode indicá-lo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7-Zip 会把这个名称（含有换行符）列成另一个，放进压缩包后就无法再指明它。</source>
        <translation>O 7-Zip listaria este nome (ele contém uma quebra de linha) como outro: uma vez no arquivo compactado, não poderia mais ser indicado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包中的这个成员存储为「%@」，添加会留下两个同名的成员。</source>
        <translation>Este membro está armazenado no arquivo compactado como “%@”: adicionar deixaria dois membros com o mesmo nome.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>不处理</source>
        <translation>Não fazer nada</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+17"/>
        <source>复制到右侧</source>
        <translation>Copiar para a direita</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+17"/>
        <source>复制到左侧</source>
        <translation>Copiar para a esquerda</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>双向：较新的一侧覆盖另一侧</source>
        <translation>Nos dois sentidos: o mais recente sobre o outro</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <source>删除左侧</source>
        <translation>Excluir à esquerda</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+15"/>
        <source>删除右侧</source>
        <translation>Excluir à direita</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>替换右侧</source>
        <translation>Substituir à direita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换左侧</source>
        <translation>Substituir à esquerda</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/core/SystemError.cpp" line="+16"/>
        <source>磁盘空间不足</source>
        <translation>Espaço em disco insuficiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>目标位置只读</source>
        <translation>O destino é somente leitura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>没有权限</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件或文件夹不存在</source>
        <translation>Arquivo ou pasta inexistente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有同名的项目</source>
        <translation>Já existe um item com o mesmo nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称太长</source>
        <translation>O nome é muito longo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>设备读写出错</source>
        <translation>O dispositivo informou um erro de leitura ou gravação</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>路径中的某一项不是文件夹</source>
        <translation>Uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>这是一个文件夹</source>
        <translation>Isto é uma pasta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹不是空的</source>
        <translation>A pasta não está vazia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件太大</source>
        <translation>O arquivo é grande demais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>符号链接的层级太多</source>
        <translation>Níveis demais de links simbólicos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>打开的文件太多</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内存不足</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>系统错误：%1</source>
        <translation>Erro do sistema: %1</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../src/ui/TextView.cpp" line="+19"/>
        <source>复制全部</source>
        <translation>Copiar tudo</translation>
    </message>
</context>
<context>
    <name>TextWindows</name>
    <message>
        <location filename="../src/ui/TextWindows.cpp" line="+40"/>
        <location line="+14"/>
        <source>详细信息</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>隐藏详细信息</source>
        <translation>Ocultar detalhes</translation>
    </message>
</context>
<context>
    <name>ToolbarRow</name>
    <message>
        <location filename="../src/ui/ToolbarRow.cpp" line="+44"/>
        <source>添加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>解压</source>
        <translation>Extrair</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>解压…</source>
        <translation>Extrair…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>测试</source>
        <translation>Testar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>信息</source>
        <translation>Informações</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>后台任务 %@%</source>
        <translation>Tarefa em segundo plano %@%</translation>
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
        <translation>Mover</translation>
    </message>
    <message>
        <location line="-300"/>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>请先选择项目。</source>
        <translation>Selecione primeiro os itens.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>移动到：</source>
        <translation>Mover para:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>复制到：</source>
        <translation>Copiar para:</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <source>移动 %Ln 个项目到：</source>
        <translation>
            <numerusform>Mover %Ln item para:</numerusform>
            <numerusform>Mover %Ln itens para:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>复制 %Ln 个项目到：</source>
        <translation>
            <numerusform>Copiar %Ln item para:</numerusform>
            <numerusform>Copiar %Ln itens para:</numerusform>
        </translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+290"/>
        <source>不能从压缩包中移动，已改为复制（解压）。</source>
        <translation>Não é possível mover itens para fora de um arquivo compactado; eles serão copiados (extraídos).</translation>
    </message>
    <message>
        <location line="-230"/>
        <location line="+6"/>
        <source>解压失败</source>
        <translation>Falha na extração</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>正在解压</source>
        <translation>Extraindo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>解压未全部完成</source>
        <translation>Extração não concluída por completo</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>只能复制普通文件、文件夹和符号链接。</source>
        <translation> Apenas arquivos comuns, pastas e links simbólicos podem ser copiados.</translation>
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
        <translation>A pasta de destino está dentro da própria pasta.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%@：目标位置的「%@」就是它自己或包含它，不能替换。</source>
        <translation>%@: “%@” no destino é o próprio item ou o contém, e não pode ser substituído.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>确认文件替换</source>
        <translation>Confirmar substituição de arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>目标位置已存在「%@」，要替换吗？</source>
        <translation>O destino já contém “%@”. Substituir?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是</source>
        <translation>Sim</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全是</source>
        <translation>Sim para todos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>否</source>
        <translation>Não</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全否</source>
        <translation>Não para todos</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+164"/>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>这些项目已完成：</source>
        <translation>Estes itens foram concluídos:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部分项目失败</source>
        <translation>Alguns itens falharam</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>未能把原有项目移到废纸篓，没有替换。</source>
        <translation>Não foi possível mover o item existente para a Lixeira, então ele não foi substituído. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%@：%@（新内容在「%@」）</source>
        <translation>%@: %@ (o novo conteúdo está em “%@”)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>正在移动</source>
        <translation>Movendo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>正在复制</source>
        <translation>Copiando</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>添加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>复制还是移动？</source>
        <translation>Copiar ou mover?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>把 %Ln 个项目放到「%@」：</source>
        <translation>
            <numerusform>Colocar %Ln item em “%@”:</numerusform>
            <numerusform>Colocar %Ln itens em “%@”:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到这里</source>
        <translation>Copiar aqui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>移动到这里</source>
        <translation>Mover aqui</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <location filename="../src/platform/Trash.cpp" line="+158"/>
        <source>无法创建废纸篓文件夹 %1</source>
        <translation>Não é possível criar a pasta da Lixeira %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>「%1」所在的磁盘上没有可用的废纸篓</source>
        <translation>O disco que contém “%1” não tem uma Lixeira utilizável</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>废纸篓中同名的项目太多</source>
        <translation>Itens demais com o mesmo nome na Lixeira</translation>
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
        <translation>Dividir arquivo</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>请选择一个文件。</source>
        <translation>Selecione um arquivo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只能分割普通文件。</source>
        <translation> Apenas arquivos comuns podem ser divididos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>分卷大小（如 10M、100M、650M、4092M）：</source>
        <translation>Tamanho da parte (por exemplo 10M, 100M, 650M, 4092M):</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>分割到：</source>
        <translation>Dividir em:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>正在分割</source>
        <translation>Dividindo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>分割完成</source>
        <translation>Divisão concluída</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>已分割为 %Ln 个文件。</source>
        <translation>
            <numerusform>Dividido em %Ln arquivo.</numerusform>
            <numerusform>Dividido em %Ln arquivos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>分割失败</source>
        <translation>Falha na divisão</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+19"/>
        <source>合并文件</source>
        <translation>Juntar arquivos</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>请选择第一个分卷文件（如 xxx.001）。</source>
        <translation>Selecione o arquivo da primeira parte (como xxx.001).</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+6"/>
        <location line="+14"/>
        <location line="+26"/>
        <source>合并失败</source>
        <translation>Falha ao juntar</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>找不到分卷「%@」，没有合并。</source>
        <translation>A parte “%@” não foi encontrada; nada foi juntado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只能合并普通文件。</source>
        <translation> Apenas arquivos comuns podem ser juntados.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>合并 %Ln 个分卷到：</source>
        <translation>
            <numerusform>Juntar %Ln parte em:</numerusform>
            <numerusform>Juntar %Ln partes em:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>文件已存在</source>
        <translation>O arquivo já existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%@
要覆盖吗？</source>
        <translation>%@
Sobrescrevê-lo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>覆盖</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在合并</source>
        <translation>Juntando</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>合并完成</source>
        <translation>Junção concluída</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>已合并 %Ln 个分卷：
%1</source>
        <translation>
            <numerusform>%Ln parte juntada:
%1</numerusform>
            <numerusform>%Ln partes juntadas:
%1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+5"/>
        <source>对比</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>请选中两个文件（同一栏选两个，或两栏各选一个）。</source>
        <translation>Selecione dois arquivos (dois em um painel ou um em cada painel).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有找到比较工具（请安装 meld、kdiff3 或 kompare）。</source>
        <translation>Nenhuma ferramenta de comparação encontrada (instale meld, kdiff3 ou kompare).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>（此压缩包没有注释）</source>
        <translation>(Este arquivo compactado não tem comentário.)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

说明：7zz 命令行不支持写入注释，这里只能查看。</source>
        <translation>

Observação: a linha de comando do 7zz não consegue gravar comentários; aqui eles só podem ser visualizados.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>注释 - %@</source>
        <translation>Comentário - %@</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>注释</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先打开或选中一个压缩包。</source>
        <translation>Abra ou selecione primeiro um arquivo compactado.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>无法读取压缩包的注释：%@</source>
        <translation>Não é possível ler o comentário do arquivo: %@</translation>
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
        <translation>Windows-1252 (Europa Ocidental)</translation>
    </message>
</context>
<context>
    <name>ViewerWidget</name>
    <message>
        <location filename="../src/ui/ViewerWidget.cpp" line="+519"/>
        <source>区分大小写</source>
        <translation>Diferenciar maiúsculas e minúsculas</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>查找：</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>上一个</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>下一个</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>上层文件夹</source>
        <translation>Pasta superior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%@」是文件夹。</source>
        <translation>“%@” é uma pasta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%@」的名称不能交给文件系统或 7zz，无法查看。</source>
        <translation>O nome de “%@” não pode ser passado ao sistema de arquivos nem ao 7zz, por isso não pode ser visualizado.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>「%@」的名称不能准确地交给 7zz（压缩包中有同名项目，或名称含有换行），无法查看。</source>
        <translation>O nome de “%@” não pode ser passado com exatidão ao 7zz (o arquivo compactado tem itens com o mesmo nome, ou o nome contém uma quebra de linha), por isso não pode ser visualizado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」已加密。按 F3 打开查看器并输入密码。</source>
        <translation>“%@” está criptografado. Pressione F3 para abrir o visualizador e digitar a senha.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有输入密码，无法查看已加密的项目。</source>
        <translation>Nenhuma senha foi digitada, por isso o item criptografado não pode ser visualizado.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>无法读取「%@」：%@</source>
        <translation>Não é possível ler “%@”: %@</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+292"/>
        <source>正在读取…</source>
        <translation>Lendo…</translation>
    </message>
    <message>
        <location line="-253"/>
        <location line="+81"/>
        <source>正在读取图片…</source>
        <translation>Lendo a imagem…</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>只显示了前 %@ MB：这个项目更大，其余部分没有读取。</source>
        <translation>Apenas os primeiros %@ MB são mostrados: este item é maior, e o restante não foi lido.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>按 F3 打开查看器并输入密码。</source>
        <translation>Pressione F3 para abrir o visualizador e digitar a senha.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+22"/>
        <source>无法读取「%@」。</source>
        <translation>Não é possível ler “%@”.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>无法显示图片「%@」：%@</source>
        <translation>Não é possível exibir a imagem “%@”: %@</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>正在查找…</source>
        <translation>Localizando…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>找不到「%@」</source>
        <translation>“%@” não encontrado</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>十六进制</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>自动换行</source>
        <translation>Quebra de linha</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <location filename="../src/ui/ViewerWindow.cpp" line="+21"/>
        <source>文件(&amp;F)</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编码(&amp;E)</source>
        <translation>&amp;Codificação</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示(&amp;V)</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动换行(&amp;W)</source>
        <translation>&amp;Quebra de linha</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>十六进制(&amp;H)</source>
        <translation>&amp;Hexadecimal</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>查找(&amp;F)…</source>
        <translation>&amp;Localizar…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找下一个(&amp;N)</source>
        <translation>Localizar &amp;próxima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找上一个(&amp;P)</source>
        <translation>Localizar &amp;anterior</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+1"/>
        <source>查看器</source>
        <translation>Visualizador</translation>
    </message>
</context>
<context>
    <name>WorkArea</name>
    <message>
        <location filename="../src/core/WorkArea.cpp" line="+127"/>
        <source>无法创建文件夹「%@」：%@</source>
        <translation>Não é possível criar a pasta “%@”: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已有同名的链接、文件或其他用户的文件夹。</source>
        <translation>Já existe um link, um arquivo ou uma pasta de outro usuário com esse nome.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>不是文件夹。</source>
        <translation>Não é uma pasta.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>无法创建。</source>
        <translation>Não foi possível criar.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>无法创建文件「%@」：%@</source>
        <translation>Não é possível criar o arquivo “%@”: %@</translation>
    </message>
</context>
<context>
    <name>WorkExtraction</name>
    <message>
        <location filename="../src/operations/WorkExtraction.cpp" line="+98"/>
        <source>这些项目已解压，但未能以显示的名称放入临时文件夹：
%@</source>
        <translation>Estes itens foram extraídos, mas não puderam receber, na pasta temporária, os nomes exibidos:
%@</translation>
    </message>
</context>
<context>
    <name>XdgAssociations</name>
    <message>
        <location filename="../src/platform/XdgAssociations.cpp" line="+167"/>
        <source>找不到 xdg-mime（xdg-utils）</source>
        <translation>xdg-mime (xdg-utils) não está instalado</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>无法运行 xdg-mime：%1</source>
        <translation>Não é possível executar o xdg-mime: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>xdg-mime 没有响应</source>
        <translation>O xdg-mime não respondeu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>xdg-mime 出错（%1）：%2</source>
        <translation>O xdg-mime falhou (%1): %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Ondrale 的桌面项没有安装：请在「Ondrale」页中点「刷新服务菜单」</source>
        <translation>A entrada de aplicativo do Ondrale não está instalada: clique em “Atualizar serviços” na aba Ondrale</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>桌面没有采用这个选择</source>
        <translation>A área de trabalho não aceitou esta escolha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>桌面仍用 %1 打开这种文件</source>
        <translation>A área de trabalho ainda abre este tipo com %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>没有其他应用能打开这种文件</source>
        <translation>Nenhum outro aplicativo abre este tipo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>没有安装 %1</source>
        <translation>%1 não está instalado</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法读取 %1：%2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>无法写入 %1：%2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
</context>
</TS>
