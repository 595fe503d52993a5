<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AddChoices</name>
    <message>
        <location filename="../src/options/AddChoices.cpp" line="+58"/>
        <source>仅存储</source>
        <translation>Solo almacenar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极速压缩</source>
        <translation>La más rápida</translation>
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
        <translation>Añadir y reemplazar archivos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>更新并添加文件</source>
        <translation>Actualizar y añadir archivos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>只刷新已存在的文件</source>
        <translation>Refrescar los archivos existentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步压缩包内容</source>
        <translation>Sincronizar el contenido del archivador</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>相对路径</source>
        <translation>Rutas relativas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>完整路径</source>
        <translation>Rutas completas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>绝对路径</source>
        <translation>Rutas absolutas</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>约 </source>
        <translation>aprox. </translation>
    </message>
</context>
<context>
    <name>AddDialog</name>
    <message>
        <location filename="../src/ui/AddDialog.cpp" line="+72"/>
        <location line="+8"/>
        <source>添加到压缩包</source>
        <translation>Añadir al archivador</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包：</source>
        <translation>Archivador:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>gzip/bzip2/xz 只能压缩单个文件，请先打包成 tar。</source>
        <translation>gzip, bzip2 y xz solo comprimen un único archivo; empaquete primero los elementos en un tar.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>压缩格式：</source>
        <translation>Formato de archivador:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩等级：</source>
        <translation>Nivel de compresión:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>压缩方法：</source>
        <translation>Método de compresión:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>字典大小：</source>
        <translation>Tamaño del diccionario:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>单词大小：</source>
        <translation>Tamaño de palabra:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>固实数据大小：</source>
        <translation>Tamaño de bloque sólido:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU 线程数：</source>
        <translation>Hilos de CPU:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>压缩所需内存：</source>
        <translation>Memoria para comprimir:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压所需内存：</source>
        <translation>Memoria para extraer:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>不分卷</source>
        <translation>Sin volúmenes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>预设</source>
        <translation>Tamaños</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>分卷大小：</source>
        <translation>Dividir en volúmenes:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>如 -mf=off</source>
        <translation>por ejemplo -mf=off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>参数：</source>
        <translation>Parámetros:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>更新方式：</source>
        <translation>Modo de actualización:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>路径模式：</source>
        <translation>Modo de rutas:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>创建自释放程序（macOS 不支持）</source>
        <translation>Crear archivador autoextraíble (no disponible aquí)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩后删除源文件（移到废纸篓）</source>
        <translation>Mover los archivos a la papelera tras comprimir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>跟随符号链接（存入链接指向的文件）</source>
        <translation>Seguir enlaces simbólicos (guardar los archivos a los que apuntan)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>加密</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>输入密码：</source>
        <translation>Introduzca la contraseña:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重新输入：</source>
        <translation>Repita la contraseña:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示密码</source>
        <translation>Mostrar la contraseña</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>加密方法：</source>
        <translation>Método de cifrado:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>加密文件名</source>
        <translation>Cifrar los nombres de archivo</translation>
    </message>
    <message numerus="yes">
        <location line="+27"/>
        <source>将添加 %Ln 个项目</source>
        <translation>
            <numerusform>Se añadirá %Ln elemento</numerusform>
            <numerusform>Se añadirán %Ln elementos</numerusform>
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
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AddFlow</name>
    <message>
        <location filename="../src/operations/AddFlow.cpp" line="+157"/>
        <source>密码不一致</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>两次输入的密码不同。</source>
        <translation>Las dos contraseñas introducidas son distintas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>参数无效</source>
        <translation>Parámetro no válido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”不是开关。参数须以“-”开头，用空格分隔。</source>
        <translation>«%@» no es un modificador. Los parámetros deben empezar por «-» e ir separados por espacios.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>密码无效</source>
        <translation>Contraseña no válida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>zip 加密只能使用 ASCII 字符（英文字母、数字和符号）的密码。请换一个密码，或改用 7z 格式。</source>
        <translation>El cifrado zip solo admite contraseñas con caracteres ASCII (letras del alfabeto inglés, cifras y símbolos). Elija otra contraseña o use el formato 7z.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>压缩包已存在</source>
        <translation>El archivador ya existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”已存在。压缩的 tar 包只能新建，不能再往里添加文件。请换一个名称。</source>
        <translation>«%@» ya existe. Un archivador tar comprimido solo se puede crear de nuevo; no se le pueden añadir archivos. Elija otro nombre.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>不能添加到自身</source>
        <translation>No se puede añadir un archivo a sí mismo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包“%@”是要添加的项目之一，或在其中。请换一个名称或位置。</source>
        <translation>El archivo «%@» es uno de los elementos que se van a añadir, o está dentro de uno. Elija otro nombre u otra ubicación.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>不能压缩符号链接</source>
        <translation>No se puede comprimir un enlace simbólico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”是符号链接。gzip、bzip2 和 xz 只能压缩文件的内容，不能保存链接本身。请改用 tar 或 7z 等格式，或勾选“跟随符号链接”以压缩它指向的文件。</source>
        <translation>«%@» es un enlace simbólico. gzip, bzip2 y xz solo comprimen el contenido de un archivo y no pueden guardar el enlace en sí. Use un formato como tar o 7z, o marque «Seguir enlaces simbólicos» para comprimir el archivo al que apunta.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../src/operations/ItemsFlow.cpp" line="+321"/>
        <source>正在压缩 %@</source>
        <translation>Comprimiendo %@</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>正在测试 %@</source>
        <translation>Probando %@</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>压缩包检查失败</source>
        <translation>Falló la comprobación del archivador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新压缩包没有通过测试，源文件没有删除。</source>
        <translation>El archivador nuevo no superó la prueba; los archivos de origen no se han eliminado.</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+10"/>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>当前在压缩包内。请把文件拖进来，或在另一栏选中文件后按 F5。</source>
        <translation>Está dentro de un archivador. Arrastre los archivos aquí, o seleccione archivos en el otro panel y pulse F5.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>请先选择要压缩的文件或文件夹。</source>
        <translation>Seleccione primero los archivos o carpetas que quiere comprimir.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+15"/>
        <source>添加失败</source>
        <translation>Error al añadir</translation>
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
        <translation>No sólido</translation>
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
        <translation>Subir (⌫)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>文件夹历史</source>
        <translation>Historial de carpetas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>地址</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>筛选</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>只显示名称含有此文字的项目；可用 * 和 ?。Esc 清除。</source>
        <translation>Mostrar solo los elementos cuyo nombre contiene este texto; admite * y ?. Esc borra.</translation>
    </message>
</context>
<context>
    <name>AppMenus</name>
    <message>
        <location filename="../src/ui/AppMenus.cpp" line="+92"/>
        <source>文件(&amp;F)</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示(&amp;V)</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前往(&amp;G)</source>
        <translation>&amp;Ir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>窗口(&amp;W)</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>性能基准测试(&amp;B)</source>
        <translation>&amp;Prueba de rendimiento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>帮助(&amp;H)</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>新建文件夹(&amp;N)</source>
        <translation>&amp;Nueva carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件(&amp;W)</source>
        <translation>N&amp;uevo archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>打开(&amp;O)</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打开压缩包(&amp;R)…</source>
        <translation>Abrir a&amp;rchivador…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>在压缩包内浏览(&amp;B)</source>
        <translation>Nave&amp;gar dentro del archivador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用默认应用打开(&amp;D)</source>
        <translation>Abrir con la aplicación pre&amp;determinada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查看(&amp;F)</source>
        <translation>Visuali&amp;zar</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>快速查看(&amp;Y)</source>
        <translation>Vista r&amp;ápida</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>添加到压缩包(&amp;A)…</source>
        <translation>A&amp;ñadir al archivador…</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>标签页(&amp;T)</source>
        <translation>&amp;Pestañas</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>解压(&amp;X)…</source>
        <translation>E&amp;xtraer…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>测试压缩包(&amp;T)</source>
        <translation>&amp;Probar archivador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示简介(&amp;I)</source>
        <translation>Pr&amp;opiedades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重命名(&amp;E)</source>
        <translation>R&amp;enombrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>批量重命名(&amp;U)…</source>
        <translation>Renombrar var&amp;ios…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>撤销上次重命名(&amp;Z)</source>
        <translation>Deshacer el &amp;último renombrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到(&amp;C)…</source>
        <translation>&amp;Copiar a…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>移动到(&amp;V)…</source>
        <translation>&amp;Mover a…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>移到废纸篓(&amp;H)</source>
        <translation>Mover a la pape&amp;lera</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>永久删除(&amp;L)…</source>
        <translation>&amp;Borrar definitivamente…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>校验和(&amp;K)</source>
        <translation>Sumas de veri&amp;ficación</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>全部算法(&amp;A)</source>
        <translation>&amp;Todos los algoritmos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>分割文件(&amp;S)…</source>
        <translation>Di&amp;vidir archivo…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>合并文件(&amp;G)…</source>
        <translation>&amp;Juntar archivos…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>比较文件(&amp;P)</source>
        <translation>Comparar arc&amp;hivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包注释(&amp;M)…</source>
        <translation>Comen&amp;tario del archivador…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>退出 Ondrale(&amp;Q)</source>
        <translation>&amp;Salir de Ondrale</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>剪切(&amp;T)</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>拷贝(&amp;C)</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>全选(&amp;A)</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消全选(&amp;N)</source>
        <translation>&amp;Deseleccionar todo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>反向选择(&amp;I)</source>
        <translation>&amp;Invertir selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按名称选择(&amp;S)…</source>
        <translation>&amp;Seleccionar por nombre…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按名称取消选择(&amp;D)…</source>
        <translation>Deseleccionar por &amp;nombre…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>筛选(&amp;F)</source>
        <translation>Fi&amp;ltrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>设置(&amp;E)…</source>
        <translation>Pre&amp;ferencias…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>为图标(&amp;I)</source>
        <translation>Como &amp;iconos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为小图标(&amp;M)</source>
        <translation>Como iconos &amp;pequeños</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为列表(&amp;L)</source>
        <translation>Como &amp;lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为详细信息(&amp;D)</source>
        <translation>Como &amp;detalles</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>排序方式(&amp;O)</source>
        <translation>&amp;Ordenar por</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称(&amp;N)</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>种类(&amp;K)</source>
        <translation>T&amp;ipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>修改日期(&amp;M)</source>
        <translation>Fecha de &amp;modificación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>大小(&amp;S)</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>交换两栏(&amp;W)</source>
        <translation>I&amp;ntercambiar paneles</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>隐藏双栏(&amp;U)</source>
        <translation>Ocultar panel do&amp;ble</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示双栏(&amp;U)</source>
        <translation>Mostrar panel do&amp;ble</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>隐藏功能键栏(&amp;K)</source>
        <translation>Ocultar barra de teclas de &amp;función</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示功能键栏(&amp;K)</source>
        <translation>Mostrar barra de teclas de &amp;función</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>隐藏隐藏文件(&amp;H)</source>
        <translation>Ocultar archivos oc&amp;ultos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示隐藏文件(&amp;H)</source>
        <translation>Mostrar archivos oc&amp;ultos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>刷新(&amp;R)</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>新建标签页(&amp;N)</source>
        <translation>&amp;Nueva pestaña</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭标签页(&amp;C)</source>
        <translation>&amp;Cerrar pestaña</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>下一个标签页(&amp;X)</source>
        <translation>Pestaña &amp;siguiente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>上一个标签页(&amp;P)</source>
        <translation>Pestaña &amp;anterior</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只有一个标签页时隐藏标签栏(&amp;H)</source>
        <translation>&amp;Ocultar la barra de pestañas si solo hay una</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>后退(&amp;B)</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>前进(&amp;F)</source>
        <translation>Ade&amp;lante</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>上层文件夹(&amp;E)</source>
        <translation>Carpeta &amp;superior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>输入地址(&amp;I)</source>
        <translation>Introducir &amp;ubicación</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>个人(&amp;H)</source>
        <translation>Carpeta &amp;personal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>桌面(&amp;D)</source>
        <translation>&amp;Escritorio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>下载(&amp;L)</source>
        <translation>&amp;Descargas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>根目录(&amp;R)</source>
        <translation>Carpeta &amp;raíz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>最近使用的文件夹(&amp;C)</source>
        <translation>Carpetas re&amp;cientes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>前往文件夹(&amp;G)…</source>
        <translation>&amp;Ir a la carpeta…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>前往文件夹</source>
        <translation>Ir a la carpeta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入路径：</source>
        <translation>Introduzca una ruta:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>搜索(&amp;S)…</source>
        <translation>&amp;Buscar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>比较文件夹(&amp;O)…</source>
        <translation>C&amp;omparar carpetas…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>添加到收藏夹(&amp;A)</source>
        <translation>Añadir a &amp;favoritos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>收藏位置 &amp;%@</source>
        <translation>Favorito &amp;%@</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>键盘快捷键(&amp;K)</source>
        <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>键盘快捷键</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>关于 Ondrale(&amp;A)</source>
        <translation>A&amp;cerca de Ondrale</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SHORTCUT_HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>文件列表中</source>
        <translation>En la lista de archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜单</source>
        <translation>Menús</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按 Esc 关闭此窗口。</source>
        <translation>Pulse Esc para cerrar esta ventana.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>版本 %@</source>
        <translation>Versión %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ondrale</source>
        <translation>Ondrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linux 压缩/解压文件管理器</source>
        <translation>Gestor de archivadores y de archivos para Linux</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>压缩引擎：</source>
        <translation>Motor de compresión:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7-Zip 的许可证随 7zip 软件包安装在 /usr/share/doc/7zip/；源代码见 https://www.7-zip.org/。</source>
        <translation>La licencia de 7-Zip se instala con el paquete 7zip en /usr/share/doc/7zip/; su código fuente está en https://www.7-zip.org/.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>关于 Ondrale</source>
        <translation>Acerca de Ondrale</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <location filename="../src/operations/AppModel.cpp" line="+846"/>
        <source>选择</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消选择</source>
        <translation>Deseleccionar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>通配符（如 *.txt）：</source>
        <translation>Comodín (por ejemplo *.txt):</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>文件夹历史</source>
        <translation>Historial de carpetas</translation>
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
        <translation>Actualizando %@</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>请稍候</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>Ya hay una tarea en curso.</translation>
    </message>
    <message>
        <location line="+586"/>
        <source>没有应用程序能打开「%@」。</source>
        <translation>Ninguna aplicación puede abrir «%@».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>也没有安装声明能打开这种文件的应用程序。</source>
        <translation>Tampoco hay instalada ninguna aplicación que declare abrir este tipo de archivo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>无法打开</source>
        <translation>No se puede abrir</translation>
    </message>
    <message>
        <source>未能启动「%@」。</source>
        <translation type="vanished">No se pudo iniciar «%@».</translation>
    </message>
    <message>
        <location line="-613"/>
        <location line="+836"/>
        <source>不能修改</source>
        <translation>No se puede modificar</translation>
    </message>
    <message>
        <source>「%@」是压缩的 tar 包，只能整体读取，不能在其中添加、删除或重命名项目。请解压后修改，再重新压缩。</source>
        <translation type="vanished">«%@» es un archivador tar comprimido, que se lee como un todo: no se pueden añadir, eliminar ni renombrar elementos en él. Extráigalo, haga los cambios y vuelva a comprimirlo.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>解压</source>
        <translation>Extraer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包文件。</source>
        <translation>Seleccione primero los archivadores.</translation>
    </message>
    <message>
        <source>不能修改压缩包内的压缩包。</source>
        <translation type="vanished">No se puede modificar un archivador que está dentro de otro archivador.</translation>
    </message>
    <message>
        <source>「%@」只能浏览、解压和测试，改动无法写回它所在的压缩包。</source>
        <translation type="vanished">«%@» solo se puede explorar, extraer y probar: los cambios no se pueden escribir de vuelta en el archivador que lo contiene.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>未能移到废纸篓</source>
        <translation>No se pudo mover a la papelera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些项目没有移动，仍在原处：</source>
        <translation>Estos elementos no se han movido y siguen donde estaban:</translation>
    </message>
</context>
<context>
    <name>ArchiveRewrite</name>
    <message>
        <location line="-941"/>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="+829"/>
        <source>「%@」的路径不能用来放回压缩包。</source>
        <translation>La ruta «%@» no sirve para devolver el elemento al archivo comprimido.</translation>
    </message>
    <message>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="-555"/>
        <source>7zz 只能读取「%@」这种格式，不能写入，所以改动无法保存到其中。</source>
        <translation>7zz solo puede leer el formato de «%@», no escribirlo, así que los cambios no se pueden guardar en él.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>「%@」不是完好的 ar 归档。</source>
        <translation>«%@» no es un archivo ar íntegro.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>「%@」中没有「%@」。</source>
        <translation>«%@» no contiene «%@».</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%@ 以退出码 %@ 结束。</source>
        <translation>%@ terminó con el código de salida %@.</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>「%@」是 %@ 压缩的 tar 包。7zz 不能写入这种压缩，也没有找到能写入它的程序，所以无法改动它。</source>
        <translation>«%@» es un tar comprimido con %@. 7zz no puede escribir esta compresión y no se encontró ningún programa que pueda, así que no se puede modificar.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>压缩包「%@」没有改变。</source>
        <translation>El archivo comprimido «%@» no ha cambiado.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>磁盘空间不足：改写「%@」约需 %@，「%@」所在的磁盘只有 %@ 可用。</source>
        <translation>No hay espacio suficiente: reescribir «%@» necesita unos %@ y el disco de «%@» solo tiene %@ libres.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>新的「%@」没有通过测试。</source>
        <translation>El nuevo «%@» no superó la prueba.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>7zz 没有把「%@」解压成一个 tar 文件。</source>
        <translation>7zz no descomprimió «%@» en un único archivo tar.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>改写期间「%@」被其他程序改动了。为了不覆盖那些改动，改写已放弃。</source>
        <translation>Otro programa modificó «%@» durante la reescritura. Se abandonó la reescritura para no sobrescribir esos cambios.</translation>
    </message>
</context>
<context>
    <name>AssocView</name>
    <message>
        <location filename="../src/ui/AssocView.cpp" line="+108"/>
        <source>用 Ondrale 打开以下类型的文件（双击打开）：</source>
        <translation>Abrir estos tipos de archivo con Ondrale (con doble clic):</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>全部选中</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部取消</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>取消关联会把该类型交还给系统「归档实用工具」。macOS 可能会弹窗请你确认。</source>
        <translation>Al quitar una asociación, el tipo vuelve a la aplicación que lo tenía antes o a la herramienta de archivadores del escritorio.</translation>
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
        <translation>Prueba de rendimiento terminada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>基准测试完成：总评分 %1 MIPS。</source>
        <translation>Prueba de rendimiento terminada: puntuación total %1 MIPS.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>基准测试完成：总评分 %1 MIPS（压缩 %2 MIPS，解压 %3 MIPS）。</source>
        <translation>Prueba de rendimiento terminada: puntuación total %1 MIPS (compresión %2 MIPS, descompresión %3 MIPS).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>重新开始</source>
        <translation>Volver a empezar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>字典大小：</source>
        <translation>Tamaño del diccionario:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU 线程数：</source>
        <translation>Hilos de CPU:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rating（MIPS）越高越好。</source>
        <translation>Rating (MIPS): cuanto más alto, mejor.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>基准测试已停止。</source>
        <translation>Prueba de rendimiento detenida.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>基准测试没有完成。</source>
        <translation>La prueba de rendimiento no terminó.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>性能基准测试</source>
        <translation>Prueba de rendimiento</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <location filename="../src/ui/CompareDialog.cpp" line="+56"/>
        <source>删除左侧</source>
        <translation>Eliminar a la izquierda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除右侧</source>
        <translation>Eliminar a la derecha</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>不同（文件与文件夹）</source>
        <translation>Diferente (archivo y carpeta)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧大小</source>
        <translation>Tamaño izquierdo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧修改时间</source>
        <translation>Modificado (izquierda)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>比较</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+83"/>
        <source>操作</source>
        <translation>Acción</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>右侧大小</source>
        <translation>Tamaño derecho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右侧修改时间</source>
        <translation>Modificado (derecha)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>不同步</source>
        <translation>No se sincroniza</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>连同其中的 %Ln 个项目</source>
        <translation>
            <numerusform>con %Ln elemento dentro</numerusform>
            <numerusform>con %Ln elementos dentro</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>项目</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>复制的数据</source>
        <translation>Datos copiados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>说明</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>复制到%@（%@）：%@，共 %@</source>
        <translation>Copiar a %@ (%@): %@, %@ en total</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>左侧</source>
        <translation>la izquierda</translation>
    </message>
    <message numerus="yes">
        <location line="-2"/>
        <location line="+6"/>
        <source>%Ln 个项目</source>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementos</numerusform>
        </translation>
    </message>
    <message>
        <location line="-3"/>
        <source>右侧</source>
        <translation>la derecha</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>（从压缩包中删除）</source>
        <translation> (se elimina del archivo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>（移到废纸篓）</source>
        <translation> (se mueve a la papelera)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除左侧：%@</source>
        <translation>Eliminar a la izquierda: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除右侧：%@</source>
        <translation>Eliminar a la derecha: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>被替换的文件先移到废纸篓（压缩包中的由 7-Zip 替换）；删除在所有复制完成之后进行。</source>
        <translation>Los archivos reemplazados van primero a la papelera (en un archivo comprimido los reemplaza 7-Zip); las eliminaciones se hacen cuando todas las copias han terminado.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln 个项目不能同步（已标出原因），不会处理。</source>
        <translation>
            <numerusform>%Ln elemento no se puede sincronizar (se indica el motivo) y no se toca.</numerusform>
            <numerusform>%Ln elementos no se pueden sincronizar (se indican los motivos) y no se tocan.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>没有要同步的项目。</source>
        <translation>No hay nada que sincronizar.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>比较文件夹</source>
        <translation>Comparar carpetas</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>左侧：%@</source>
        <translation>Izquierda: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>右侧：%@</source>
        <translation>Derecha: %@</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>按名称</source>
        <translation>Por nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按大小和修改时间</source>
        <translation>Por tamaño y fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按内容</source>
        <translation>Por contenido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>包括子文件夹</source>
        <translation>Incluir subcarpetas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>重新比较</source>
        <translation>Volver a comparar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>停止</source>
        <translation>Detener</translation>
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
        <translation>Establecer todo en</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>为当前显示的所有项目选择同一种操作。</source>
        <translation>Elegir la misma acción para todos los elementos mostrados.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭</source>
        <translation>Cerrar</translation>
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
        <translation>La comparación se detuvo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>重新比较的结果：</source>
        <translation>Nueva comparación:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>同步预览</source>
        <translation>Vista previa de la sincronización</translation>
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
        <translation>%@: la carpeta de destino ya no existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%@：比较之后目标位置出现了同名项目，没有替换。</source>
        <translation>%@: después de la comparación apareció allí un elemento con ese nombre; no se reemplazó.</translation>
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
        <translation>El elemento existente no se pudo mover a la papelera, así que no se ha reemplazado. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%@：%@（新内容在「%@」）</source>
        <translation>%@: %@ (el contenido nuevo está en «%@»)</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+22"/>
        <source>比较文件夹</source>
        <translation>Comparar carpetas</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>请先显示双栏：比较的是左右两栏显示的位置。</source>
        <translation>Muestre primero los dos paneles: se comparan las ubicaciones de los paneles izquierdo y derecho.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>「%@」和「%@」是同一个位置，或一个在另一个之内，不能比较。</source>
        <translation>«%@» y «%@» son la misma ubicación, o una está dentro de la otra: no se pueden comparar.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>同步</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>没有要同步的项目。</source>
        <translation>No hay nada que sincronizar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请稍候</source>
        <translation>Espere</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>Ya hay otra tarea en curso.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>同步未全部完成</source>
        <translation>Sincronización incompleta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步已取消，之后的步骤都没有进行。</source>
        <translation>La sincronización se canceló; no se hizo ninguno de los pasos siguientes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步未全部完成：出错的步骤之后（包括删除）都没有进行。</source>
        <translation>La sincronización está incompleta: no se hizo nada después del paso que falló (tampoco las eliminaciones).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步已完成。</source>
        <translation>La sincronización ha terminado.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>正在清理</source>
        <translation>Limpiando</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>正在解压</source>
        <translation>Extrayendo</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>正在复制</source>
        <translation>Copiando</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>正在准备添加</source>
        <translation>Preparando para añadir</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>正在添加到压缩包</source>
        <translation>Añadiendo al archivo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在从压缩包删除</source>
        <translation>Eliminando del archivo</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>正在移到废纸篓</source>
        <translation>Moviendo a la papelera</translation>
    </message>
</context>
<context>
    <name>Comparer</name>
    <message>
        <location filename="../src/operations/Comparison.cpp" line="+265"/>
        <source>名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>El nombre no es texto UTF-8 válido: ninguna ruta puede indicarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>它不是普通文件、文件夹或符号链接。</source>
        <translation>No es un archivo normal, una carpeta ni un enlace simbólico.</translation>
    </message>
    <message>
        <location line="+208"/>
        <location line="+156"/>
        <source>7-Zip 列出这个成员的名称与存储的不同（名称含有换行符，或以旧编码存储且首尾有空白），无法单独指明它。</source>
        <translation>7-Zip muestra el nombre de este miembro de forma distinta a como está guardado (contiene un salto de línea, o está guardado en una página de códigos antigua con espacios al principio o al final): no se puede indicar por separado.</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>无法读取「%@」：%@</source>
        <translation>No se puede leer «%@»: %@</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>「%@」需要密码，请先在栏中打开它。</source>
        <translation>«%@» necesita una contraseña: ábralo primero en un panel.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无法列出「%@」的内容：%@</source>
        <translation>No se puede listar el contenido de «%@»: %@</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包中没有文件夹「%@」。</source>
        <translation>El archivo no tiene la carpeta «%@».</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>仅在左侧</source>
        <translation>Solo a la izquierda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>仅在右侧</source>
        <translation>Solo a la derecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧较新</source>
        <translation>Más reciente a la izquierda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右侧较新</source>
        <translation>Más reciente a la derecha</translation>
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
        <translation>Comparado solo por nombre: los elementos presentes en ambos lados se consideran iguales.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按大小和修改时间比较。</source>
        <translation>Comparado por tamaño y fecha de modificación.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>按内容比较：大小和 CRC32 校验和相同的文件视为相同，内容不同时再看修改时间。</source>
        <translation>Comparado por contenido: los archivos con el mismo tamaño y la misma suma CRC32 son iguales; si el contenido difiere, decide la fecha de modificación.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>时间精确到秒。</source>
        <translation> Las horas se comparan al segundo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包的列表只给出分钟，时间相差不到一分钟视为相同。</source>
        <translation> El listado del archivo solo da minutos: horas con menos de un minuto de diferencia cuentan como iguales.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>时间相差不超过 %n 秒视为相同：压缩包记录的时间只精确到 %n 秒。</source>
        <translation>
            <numerusform> Las horas con %n segundo de diferencia como máximo cuentan como iguales: el archivo guarda las horas con una precisión de solo %n segundo.</numerusform>
            <numerusform> Las horas con %n segundos de diferencia como máximo cuentan como iguales: el archivo guarda las horas con una precisión de solo %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n 个项目无法读取，未能比较。</source>
        <translation>
            <numerusform>%n elemento no se pudo leer ni comparar.</numerusform>
            <numerusform>%n elementos no se pudieron leer ni comparar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopPlatform</name>
    <message>
        <location filename="../src/platform/DesktopPlatform.cpp" line="+108"/>
        <source>没有安装应用「%@」。</source>
        <translation>La aplicación «%@» no está instalada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法从「%@」的描述中得到可运行的命令。</source>
        <translation>La descripción de «%@» no ofrece ningún comando que se pueda ejecutar.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法启动「%@」。</source>
        <translation>No se puede iniciar «%@».</translation>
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
        <translation>Seleccione primero los archivos que quiere editar.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+7"/>
        <source>无法编辑</source>
        <translation>No se puede editar</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>没有应用能打开「%@」这类文件（%@）。</source>
        <translation>Ninguna aplicación puede abrir archivos como «%@» (%@).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%@」没有打开。</source>
        <translation>«%@» no se ha abierto.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <location filename="../src/core/EngineProcess.cpp" line="+196"/>
        <source>无法启动 7zz。</source>
        <translation>No se puede iniciar 7zz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>找不到 7zz：%@</source>
        <translation>No se encuentra 7zz: %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+26"/>
        <source>无法运行 7zz：%@</source>
        <translation>No se puede ejecutar 7zz: %@</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>「%@」不是普通文件（可能是命名管道或设备），7-Zip 不能读取它。</source>
        <translation>«%@» no es un archivo normal (quizá sea una tubería con nombre o un dispositivo); 7-Zip no puede leerlo.</translation>
    </message>
    <message>
        <source>此系统上不能以数据流方式读取压缩包。</source>
        <translation type="vanished">En este sistema no se pueden leer archivadores como flujo de datos.</translation>
    </message>
</context>
<context>
    <name>EngineErrors</name>
    <message>
        <location filename="../src/core/EngineErrors.cpp" line="+527"/>
        <source>「%1」的数据已损坏（校验和不符）。</source>
        <translation>Los datos de «%1» están dañados (la suma de comprobación no coincide).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据已损坏。</source>
        <translation>Los datos de «%1» están dañados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」无法解开：密码不对，或数据已损坏。</source>
        <translation>No se puede descifrar «%1»: la contraseña es incorrecta o los datos están dañados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的密码不对。</source>
        <translation>La contraseña de «%1» es incorrecta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开「%1」：密码不对，或压缩包已损坏。</source>
        <translation>No se puede abrir «%1»: la contraseña es incorrecta o el archivo está dañado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」使用了 7zz 不支持的压缩方法。</source>
        <translation>«%1» usa un método de compresión que 7zz no admite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」使用了 7zz 不支持的功能。</source>
        <translation>«%1» usa una función que 7zz no admite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的文件头已损坏。</source>
        <translation>Los encabezados de «%1» están dañados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」不是压缩包，或者是 7zz 不认识的格式。</source>
        <translation>«%1» no es un archivo comprimido o tiene un formato que 7zz no conoce.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」不是有效的 %2 压缩包。</source>
        <translation>«%1» no es un archivo %2 válido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」已损坏，无法作为 %2 压缩包打开。</source>
        <translation>«%1» está dañado y no se puede abrir como archivo %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%1」所在的分卷不全：缺少后面的分卷，或某一卷不完整。</source>
        <translation>Los volúmenes de «%1» están incompletos: falta un volumen posterior o alguno está cortado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%1」不完整：数据提前结束。</source>
        <translation>«%1» está incompleto: sus datos terminan antes de tiempo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>缺少分卷「%1」。</source>
        <translation>Falta el volumen «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开分卷「%1」。</source>
        <translation>No se puede abrir el volumen «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据不在这些分卷中：可能缺少分卷。</source>
        <translation>Los datos de «%1» no están en estos volúmenes: puede faltar un volumen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」缺少开头的部分：它可能是分卷压缩包中后面的一卷。</source>
        <translation>Falta el principio de «%1»: puede ser un volumen posterior de un archivo multivolumen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法确认「%1」从哪里开始：前面可能缺少数据。</source>
        <translation>No se sabe dónde empieza «%1»: pueden faltar datos anteriores.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据之后还有多余的内容。</source>
        <translation>Hay datos sobrantes después del final de «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」中的压缩包前面还有其他数据。</source>
        <translation>El archivo comprimido de «%1» va precedido de otros datos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>链接「%1」指向「%2」，会写到解压位置之外，已跳过。</source>
        <translation>El enlace «%1» apunta a «%2», fuera de la carpeta de extracción, así que se omitió.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>链接「%1」（指向「%2」）要经由另一个链接写入，可能写到解压位置之外，已跳过。</source>
        <translation>El enlace «%1» (a «%2») se escribiría a través de otro enlace, quizá fuera de la carpeta de extracción, así que se omitió.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%1」是指向符号链接的硬链接，已跳过。</source>
        <translation>«%1» es un enlace duro a un enlace simbólico y se omitió.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法写入「%1」。</source>
        <translation>No se puede escribir «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建文件夹「%1」。</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建目标文件夹「%1」。</source>
        <translation>No se puede crear la carpeta de destino «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法替换已有的「%1」。</source>
        <translation>No se puede reemplazar «%1», que ya existe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建链接「%1」。</source>
        <translation>No se puede crear el enlace «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法设置「%1」的属性。</source>
        <translation>No se pueden establecer los atributos de «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法读取「%1」。</source>
        <translation>No se puede leer «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开「%1」。</source>
        <translation>No se puede abrir «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建文件「%1」。</source>
        <translation>No se puede crear el archivo «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法用新写好的压缩包替换「%1」。</source>
        <translation>No se puede reemplazar «%1» por el archivo recién escrito.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」是只读文件。</source>
        <translation>«%1» es un archivo de solo lectura.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有与压缩包同名的文件夹。</source>
        <translation>Ya existe una carpeta con el nombre del archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>不能把压缩包加入它自己。</source>
        <translation>Un archivo no se puede añadir a sí mismo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>要加入的项目中有多个名为「%1」的项目。</source>
        <translation>Varios de los elementos que se van a añadir se llaman «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包中有多个名为「%1」的项目。</source>
        <translation>El archivo contiene varios elementos llamados «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」超过了这种格式 4 GB 的上限。</source>
        <translation>«%1» supera el límite de 4 GB de este formato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7zz 不能对「%1」这种压缩包执行这项操作。</source>
        <translation>7zz no puede realizar esta operación en un archivo como «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7zz 不能修改分卷压缩包「%1」。</source>
        <translation>7zz no puede modificar el archivo multivolumen «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内存不足。</source>
        <translation>No hay suficiente memoria.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解压「%1」需要的内存超过了允许的上限，已跳过。</source>
        <translation>Extraer «%1» requiere más memoria de la permitida, así que se omitió.</translation>
    </message>
</context>
<context>
    <name>EngineOutcome</name>
    <message>
        <location filename="../src/core/EngineOutcome.cpp" line="+131"/>
        <source>压缩包的数据之后还有多余的内容，已忽略。</source>
        <translation>El archivo tiene datos de más tras su final; se han ignorado.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>7zz 已被终止（信号 %1）</source>
        <translation>7zz ha sido terminado (señal %1)</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>压缩包不完整：数据提前结束</source>
        <translation>El archivo está incompleto: sus datos terminan antes de tiempo</translation>
    </message>
    <message>
        <source>测试发现错误</source>
        <translation type="vanished">La prueba encontró errores</translation>
    </message>
    <message>
        <source>测试发现错误：%@</source>
        <translation type="vanished">La prueba encontró errores: %@</translation>
    </message>
    <message>
        <source>测试通过</source>
        <translation type="vanished">Prueba superada</translation>
    </message>
    <message>
        <source>测试通过：%1，%2</source>
        <translation type="vanished">Prueba superada: %1, %2</translation>
    </message>
    <message numerus="yes">
        <location line="+242"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln archivador</numerusform>
            <numerusform>%Ln archivadores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln 个文件</source>
        <translation>
            <numerusform>%Ln archivo</numerusform>
            <numerusform>%Ln archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>测试通过：%Ln 个文件</source>
        <translation type="vanished">
            <numerusform>Prueba superada: %Ln archivo</numerusform>
            <numerusform>Prueba superada: %Ln archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-192"/>
        <source>另有 %n 处问题，详见详细信息。</source>
        <translation>
            <numerusform>%n problema más: consulte los detalles.</numerusform>
            <numerusform>%n problemas más: consulte los detalles.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>无法启动 7zz。</source>
        <translation>No se puede iniciar 7zz.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>7zz 报告了错误。</source>
        <translation>7zz informó de un error.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>压缩包有错误。</source>
        <translation>El archivo tiene errores.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包有错误：%@</source>
        <translation>El archivo tiene errores: %@</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>压缩包没有错误。</source>
        <translation>El archivo no tiene errores.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1都没有错误：%2。</source>
        <translation>%1 no tienen errores: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>压缩包没有错误：%Ln 个文件。</source>
        <translation>
            <numerusform>El archivo no tiene errores: %Ln archivo.</numerusform>
            <numerusform>El archivo no tiene errores: %Ln archivos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>警告：%@</source>
        <translation>Advertencia: %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7zz 的报告：</source>
        <translation>Informe de 7zz:</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>解压出错</source>
        <translation>Error de extracción</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩出错</source>
        <translation>Error de compresión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名失败</source>
        <translation>Error al renombrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除失败</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>密码错误</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入正确的密码后重试。</source>
        <translation>Introduzca la contraseña correcta e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <location filename="../src/panes/Entry.cpp" line="+97"/>
        <source>是</source>
        <translation>Sí</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩后大小</source>
        <translation>Tamaño comprimido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>修改时间</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>创建时间</source>
        <translation>Creado</translation>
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
        <translation>Cifrado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>注释</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>所在文件夹</source>
        <translation>Carpeta</translation>
    </message>
</context>
<context>
    <name>ExtractConflicts</name>
    <message>
        <location filename="../src/operations/ExtractConflicts.cpp" line="+293"/>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全是</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全否</source>
        <translation>No a todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名</source>
        <translation>Renombrar automáticamente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全部自动重命名</source>
        <translation>Renombrar todo automáticamente</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>目标文件夹已包含同名文件：
%@</source>
        <translation>La carpeta de destino ya contiene un archivo con este nombre:
%@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是否用压缩包中的文件替换已有文件？</source>
        <translation>¿Reemplazar el archivo existente por el del archivador?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>确认文件替换</source>
        <translation>Confirmar reemplazo de archivo</translation>
    </message>
</context>
<context>
    <name>ExtractDialog</name>
    <message>
        <location filename="../src/ui/ExtractDialog.cpp" line="+52"/>
        <location line="+8"/>
        <source>解压：%@</source>
        <translation>Extraer: %@</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+162"/>
        <source>解压到：</source>
        <translation>Extraer en:</translation>
    </message>
    <message>
        <location line="-148"/>
        <source>「*」会替换成各压缩包的名称</source>
        <translation>«*» se sustituye por el nombre de cada archivador</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在检查目标文件夹…</source>
        <translation>Comprobando la carpeta de destino…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>路径模式：</source>
        <translation>Modo de rutas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消除重复的根文件夹</source>
        <translation>Eliminar la carpeta raíz duplicada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>覆盖方式：</source>
        <translation>Modo de sobrescritura:</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>只解压选中的 %Ln 个项目</source>
        <translation>
            <numerusform>Extraer solo %Ln elemento seleccionado</numerusform>
            <numerusform>Extraer solo los %Ln elementos seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>显示密码</source>
        <translation>Mostrar la contraseña</translation>
    </message>
</context>
<context>
    <name>ExtractFlow</name>
    <message>
        <location filename="../src/operations/ExtractFlow.cpp" line="+209"/>
        <source>密码错误</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入正确的密码后重试。</source>
        <translation>Introduzca la contraseña correcta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+88"/>
        <location line="+398"/>
        <source>解压失败</source>
        <translation>Error al extraer</translation>
    </message>
    <message>
        <location line="-385"/>
        <location line="+400"/>
        <source>正在解压 %@</source>
        <translation>Extrayendo %@</translation>
    </message>
    <message>
        <location line="-317"/>
        <source>这些项目已解压，但未能放到「%@」中：
%@</source>
        <translation>Estos elementos se extrajeron, pero no se pudieron colocar en «%@»:
%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>它们留在「%@」中。</source>
        <translation>Se han quedado en «%@».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解压未全部完成</source>
        <translation>La extracción no se completó del todo</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>解压</source>
        <translation>Extraer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包。</source>
        <translation>Seleccione primero un archivador.</translation>
    </message>
    <message>
        <location line="+293"/>
        <source>「%@」：%@</source>
        <translation>«%@»: %@</translation>
    </message>
    <message>
        <location line="-323"/>
        <location line="+351"/>
        <source>解压完成，但有警告</source>
        <translation>Extracción terminada, con advertencias</translation>
    </message>
</context>
<context>
    <name>ExtractOptions</name>
    <message>
        <location filename="../src/options/ExtractOptions.cpp" line="+10"/>
        <source>提示覆盖</source>
        <translation>Preguntar antes de sobrescribir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>直接覆盖</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>跳过已有文件</source>
        <translation>Omitir los archivos existentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名新文件</source>
        <translation>Renombrar los archivos extraídos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名已有文件</source>
        <translation>Renombrar los archivos existentes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>完整路径</source>
        <translation>Rutas completas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无路径</source>
        <translation>Sin rutas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>绝对路径</source>
        <translation>Rutas absolutas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>从当前文件夹起的路径</source>
        <translation>Rutas desde la carpeta actual</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln archivador</numerusform>
            <numerusform>%Ln archivadores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtractSafety</name>
    <message numerus="yes">
        <location filename="../src/operations/ExtractSafety.cpp" line="+27"/>
        <source>……以及另外 %Ln 项</source>
        <translation>
            <numerusform>…y %Ln elemento más</numerusform>
            <numerusform>…y %Ln elementos más</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>写到所选文件夹之外</source>
        <translation>Escritura fuera de la carpeta elegida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>以下项目将写到所选文件夹之外：
%@</source>
        <translation>Estos elementos se escribirán fuera de la carpeta elegida:
%@</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>仍然解压</source>
        <translation>Extraer de todos modos</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>以下链接指向目标文件夹之外，未解压：
%@</source>
        <translation>Estos enlaces apuntan fuera de la carpeta de destino y no se han extraído:
%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>以下项目的路径经过压缩包中的链接，未解压：
%@</source>
        <translation>La ruta de estos elementos pasa por un enlace del archivo; no se han extraído:
%@</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>部分项目未解压</source>
        <translation>Algunos elementos no se han extraído</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <location filename="../src/operations/FileOps.cpp" line="+101"/>
        <source>普通文件</source>
        <translation>un archivo normal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件夹</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>符号链接</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>命名管道</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>设备文件</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>套接字</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」是%@。</source>
        <translation>«%@» es %@.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>只能复制普通文件、文件夹和符号链接。</source>
        <translation> Solo se pueden copiar archivos normales, carpetas y enlaces simbólicos.</translation>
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
        <translation>«%@»: %@</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>目标文件夹在它自己之内。</source>
        <translation>La carpeta de destino está dentro de la propia carpeta.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>「%@」是失效的符号链接。</source>
        <translation>«%@» es un enlace simbólico roto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%@」不存在。</source>
        <translation>«%@» no existe.</translation>
    </message>
</context>
<context>
    <name>FileSource</name>
    <message>
        <location filename="../src/core/ViewDocument.cpp" line="+48"/>
        <source>这不是普通文件（可能是文件夹、命名管道或设备），不能查看。</source>
        <translation>No es un archivo normal (quizá sea una carpeta, una tubería con nombre o un dispositivo); no se puede ver.</translation>
    </message>
</context>
<context>
    <name>FileSplit</name>
    <message>
        <location filename="../src/operations/FileSplit.cpp" line="+35"/>
        <source>「%@」：%@</source>
        <translation>«%@»: %@</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>「%@」不是普通文件。</source>
        <translation>«%@» no es un archivo normal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>只能读取普通文件。</source>
        <translation> Solo se pueden leer archivos normales.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>不会写入它。</source>
        <translation> No se escribe en ese elemento.</translation>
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
        <translation>No se puede crear la carpeta «%@».</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>没有找到分卷，没有合并任何内容。</source>
        <translation>No se encontró ninguna parte; no se combinó nada.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>不会通过它写入。</source>
        <translation> No se escribe nada a través de ese enlace.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>只能覆盖普通文件。</source>
        <translation> Solo se puede reemplazar un archivo normal.</translation>
    </message>
</context>
<context>
    <name>FolderAccess</name>
    <message>
        <location filename="../src/operations/FolderAccess.cpp" line="+87"/>
        <source>Ondrale 需要访问「%@」才能继续。请点「授权访问」（选择上层文件夹，例如个人文件夹，可一次授权全部）。</source>
        <translation>Ondrale necesita acceder a «%@» para continuar. Pulse «Conceder acceso» (elija una carpeta de nivel superior, como su carpeta personal, para concederlo todo de una vez).</translation>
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
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ItemsFlow</name>
    <message>
        <location filename="../src/operations/ItemsFlow.cpp" line="-206"/>
        <source>名称不能为空。</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能是“.”或“..”。</source>
        <translation>El nombre no puede ser «.» ni «..».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能包含“/”。</source>
        <translation>El nombre no puede contener «/».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能包含空字符。</source>
        <translation>El nombre no puede contener un carácter nulo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包里的名称不能包含换行符或无法识别的字符：7zz 会把它们显示成别的字符。</source>
        <translation>Un nombre dentro de un archivador no puede contener saltos de línea ni caracteres ilegibles: 7zz los muestra como otros caracteres.</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+8"/>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新名称：</source>
        <translation>Nombre nuevo:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <location line="+21"/>
        <location line="+21"/>
        <location line="+19"/>
        <source>重命名失败</source>
        <translation>Error al renombrar</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>此文件夹中已有名为「%@」的项目。</source>
        <translation>Esta carpeta ya tiene un elemento llamado «%@».</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>压缩包中有多个名为「%@」的项目，7zz 无法只改其中一个。压缩包没有改变。</source>
        <translation>El archivador contiene varios elementos llamados «%@» y 7zz no puede renombrar solo uno de ellos. El archivador no se ha modificado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在重命名</source>
        <translation>Renombrando</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>7zz 没有找到「%@」，压缩包里没有改名。</source>
        <translation>7zz no encontró «%@»; no se ha renombrado nada en el archivador.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>新建文件夹</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>新建文件</source>
        <translation>Nuevo archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>名称：</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新建文本文档.txt</source>
        <translation>Nuevo documento de texto.txt</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+15"/>
        <source>已存在</source>
        <translation>Ya existe</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+15"/>
        <location line="+16"/>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+15"/>
        <source>确认删除</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message numerus="yes">
        <location line="-15"/>
        <source>将 %Ln 个项目移到废纸篓？</source>
        <translation>
            <numerusform>¿Mover %Ln elemento a la papelera?</numerusform>
            <numerusform>¿Mover %Ln elementos a la papelera?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>从压缩包中删除 %Ln 个项目？此操作不可撤销。</source>
        <translation>
            <numerusform>¿Eliminar %Ln elemento del archivador? Esta acción no se puede deshacer.</numerusform>
            <numerusform>¿Eliminar %Ln elementos del archivador? Esta acción no se puede deshacer.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+32"/>
        <source>正在删除</source>
        <translation>Eliminando</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>确认永久删除</source>
        <translation>Confirmar borrado definitivo</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>永久删除 %Ln 个项目？它们不会移到废纸篓，此操作不可撤销。</source>
        <translation>
            <numerusform>¿Borrar definitivamente %Ln elemento? No se moverá a la papelera y esta acción no se puede deshacer.</numerusform>
            <numerusform>¿Borrar definitivamente %Ln elementos? No se moverán a la papelera y esta acción no se puede deshacer.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>永久删除</source>
        <translation>Borrar definitivamente</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>未能全部删除</source>
        <translation>No se ha borrado todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些项目没有删除或没有删完：</source>
        <translation>Estos elementos no se han borrado, o no del todo:</translation>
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
        <translation>Abrir los elementos seleccionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示属性</source>
        <translation>Mostrar las propiedades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在压缩包内浏览</source>
        <translation>Navegar dentro del archivador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用默认应用打开</source>
        <translation>Abrir con la aplicación predeterminada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用编辑器打开</source>
        <translation>Abrir en un editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制（到另一栏）</source>
        <translation>Copiar (al otro panel)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动（到另一栏）</source>
        <translation>Mover (al otro panel)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件夹</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示或隐藏双栏</source>
        <translation>Mostrar u ocultar el segundo panel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>切换到另一栏</source>
        <translation>Cambiar al otro panel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上层文件夹</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location line="+1"/>
        <source>移到废纸篓</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+1"/>
        <source>永久删除</source>
        <translation>Borrar definitivamente</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>选择或取消选择当前项目，移到下一项</source>
        <translation>Seleccionar o deseleccionar el elemento actual y pasar al siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>当前项目的菜单</source>
        <translation>Menú del elemento actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>筛选显示的项目</source>
        <translation>Filtrar los elementos mostrados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>清除筛选，停止搜索或读取</source>
        <translation>Borrar el filtro, detener una búsqueda o una lectura</translation>
    </message>
    <message>
        <source>清除筛选，停止搜索</source>
        <translation type="vanished">Quitar el filtro, detener la búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件夹历史</source>
        <translation>Historial de carpetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前往收藏位置 1–9</source>
        <translation>Ir al favorito 1–9</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>把当前位置存为收藏位置 1–9</source>
        <translation>Guardar esta ubicación como favorito 1–9</translation>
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
        <translation>Tarea en segundo plano</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>后台任务仍在进行。要停止并退出吗？</source>
        <translation>Todavía hay una tarea en segundo plano en curso. ¿Detenerla y salir?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>停止并退出</source>
        <translation>Detener y salir</translation>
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
        <translation>Error al extraer</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>正在解压 %@</source>
        <translation>Extrayendo %@</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+48"/>
        <source>解压未全部完成</source>
        <translation>La extracción no se completó del todo</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法打开</source>
        <translation>No se puede abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7zz 没有把「%@」解压成文件。</source>
        <translation>7zz no extrajo «%@» como archivo.</translation>
    </message>
</context>
<context>
    <name>MemberStream</name>
    <message>
        <location filename="../src/core/MemberStream.cpp" line="+102"/>
        <source>无法读取「%@」：密码错误，或需要密码。</source>
        <translation>No se puede leer «%@»: la contraseña es incorrecta o se necesita una.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>7zz 在压缩包中找不到「%@」。</source>
        <translation>7zz no encuentra «%@» en el archivador.</translation>
    </message>
</context>
<context>
    <name>NameDecoding</name>
    <message>
        <location filename="../src/core/NameDecoding.cpp" line="+234"/>
        <source>自动</source>
        <translation>Automática</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GBK（简体中文）</source>
        <translation>GBK (chino simplificado)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Big5（繁体中文）</source>
        <translation>Big5 (chino tradicional)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shift-JIS（日文）</source>
        <translation>Shift-JIS (japonés)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CP949（韩文）</source>
        <translation>CP949 (coreano)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CP866（俄文）</source>
        <translation>CP866 (ruso)</translation>
    </message>
</context>
<context>
    <name>OpenArchiveDialog</name>
    <message>
        <location filename="../src/ui/OpenArchiveDialog.cpp" line="+9"/>
        <source>打开压缩包…</source>
        <translation>Abrir archivador…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>压缩包</source>
        <translation>Archivadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所有文件</source>
        <translation>Todos los archivos</translation>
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
        <translation>Gestor de archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件夹</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>显示「..」项</source>
        <translation>Mostrar el elemento «..»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示隐藏文件</source>
        <translation>Mostrar archivos ocultos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>整行选择</source>
        <translation>Seleccionar filas completas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>显示网格线</source>
        <translation>Mostrar líneas de cuadrícula</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>双栏时在下方显示功能键（F4–F8）</source>
        <translation>Mostrar las teclas de función (F4–F8) abajo con el panel doble</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>（macOS 表格始终整行选择）</source>
        <translation>(Las tablas siempre seleccionan filas completas)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>在桌面的文件管理器中显示解压结果</source>
        <translation>Mostrar los archivos extraídos en el gestor de archivos del escritorio</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>不勾选时，解压好的文件夹显示在 Ondrale 的另一栏中。</source>
        <translation>Si no se marca, la carpeta extraída se muestra en el otro panel de Ondrale.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>系统临时文件夹</source>
        <translation>La carpeta temporal del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>指定位置</source>
        <translation>Una ubicación elegida</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>工作文件夹：</source>
        <translation>Carpeta de trabajo:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>用于从压缩包中拖出或打开文件时的临时解压。</source>
        <translation>Se usa para la extracción temporal cuando se arrastran archivos fuera de un archivador o se abren desde él.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>选择工作文件夹</source>
        <translation>Elegir la carpeta de trabajo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>跟随系统</source>
        <translation>Usar el del sistema</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>语言：</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>更改语言后需要重新启动应用。</source>
        <translation>Para cambiar el idioma hay que reiniciar la aplicación.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>需要重新启动</source>
        <translation>Es necesario reiniciar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新的语言将在重新启动后生效。现在重新启动吗？</source>
        <translation>El nuevo idioma se aplicará tras reiniciar. ¿Reiniciar ahora?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>立即重新启动</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>设置</source>
        <translation>Preferencias</translation>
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
        <translation>Abrir dentro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在外部打开</source>
        <translation>Abrir fuera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解压…</source>
        <translation>Extraer…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>测试</source>
        <translation>Probar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>添加到压缩包…</source>
        <translation>Añadir al archivador…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到…</source>
        <translation>Copiar a…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动到…</source>
        <translation>Mover a…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>永久删除…</source>
        <translation>Borrar definitivamente…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>*（全部）</source>
        <translation>* (todos)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>属性</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>解压到同名文件夹</source>
        <translation>Extraer en una carpeta con el mismo nombre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压到「%@」</source>
        <translation>Extraer en «%@»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压到各自的文件夹</source>
        <translation>Extraer cada uno en su propia carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解压到此处</source>
        <translation>Extraer aquí</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>文件名编码</source>
        <translation>Codificación de nombres de archivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>自动（%@）</source>
        <translation>Automática (%@)</translation>
    </message>
</context>
<context>
    <name>PaneView</name>
    <message>
        <location filename="../src/ui/PaneView.cpp" line="+265"/>
        <source>没有匹配的项目</source>
        <translation>No hay elementos coincidentes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件夹不存在</source>
        <translation>Esta carpeta no existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有权限读取此文件夹</source>
        <translation>No tiene permiso para leer esta carpeta</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <location filename="../src/panes/Panel.cpp" line="+200"/>
        <location line="+879"/>
        <source>路径不存在</source>
        <translation>La ruta no existe</translation>
    </message>
    <message>
        <location line="-878"/>
        <source>「%@」不存在，显示的是「%@」。</source>
        <translation>«%@» no existe. Se muestra «%@» en su lugar.</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>从第一卷「%@」打开</source>
        <translation>Abierto desde el primer volumen «%@»</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>无法作为压缩包打开</source>
        <translation>No se puede abrir como archivador</translation>
    </message>
    <message>
        <location line="-140"/>
        <location line="+402"/>
        <location line="+16"/>
        <source>无法打开</source>
        <translation>No se puede abrir</translation>
    </message>
    <message>
        <location line="-417"/>
        <location line="+418"/>
        <source>「%@」不是普通文件，不能作为压缩包打开。</source>
        <translation>«%@» no es un archivo normal y no se puede abrir como archivador.</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>压缩包还在读取中</source>
        <translation>El archivo comprimido aún se está leyendo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%@」还没有读完，读完之后才能处理其中的项目。按 Esc 可以停止读取。</source>
        <translation>«%@» aún no se ha leído por completo; sus elementos podrán procesarse cuando termine. Pulse Esc para detener la lectura.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>「%@」的名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>El nombre de «%@» no es texto UTF-8 válido, así que ninguna ruta puede designarlo.</translation>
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
        <translation>Tiempo transcurrido:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>总大小：</source>
        <translation>Tamaño total:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>剩余时间：</source>
        <translation>Tiempo restante:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>速度：</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件：</source>
        <translation>Archivos:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已处理：</source>
        <translation>Procesado:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩率：</source>
        <translation>Tasa de compresión:</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>（已暂停）</source>
        <translation> (en pausa)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>继续</source>
        <translation>Reanudar</translation>
    </message>
</context>
<context>
    <name>QtQuestions</name>
    <message>
        <location filename="../src/ui/QtQuestions.cpp" line="+95"/>
        <location line="+14"/>
        <source>详细信息</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>隐藏详细信息</source>
        <translation>Ocultar detalles</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>确定</source>
        <translation>Aceptar</translation>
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
        <translation>Conceder acceso</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>选择</source>
        <translation>Seleccionar</translation>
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
        <translation>Busca en esta carpeta y en todas sus subcarpetas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在压缩包的此文件夹及其所有子文件夹中查找。</source>
        <translation>Busca en esta carpeta del archivo comprimido y en todas sus subcarpetas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>名称中的文字，或 *.txt 之类的通配符</source>
        <translation>Texto del nombre o un patrón como *.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名称(&amp;N)：</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+24"/>
        <source>不限</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>大小(&amp;S)：</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>修改日期(&amp;M)：</source>
        <translation>&amp;Modificado:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>同时搜索压缩包内的项目(&amp;A)</source>
        <translation>Buscar también dentro de los &amp;archivadores</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <location filename="../src/core/Questions.cpp" line="+9"/>
        <source>确定</source>
        <translation>Aceptar</translation>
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
        <translation>«%@» está cifrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>输入密码</source>
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>输入的密码不能打开「%@」。</source>
        <translation>La contraseña no abre «%@».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>密码错误</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>重试</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <location filename="../src/ui/RenameDialog.cpp" line="+69"/>
        <source>原名称</source>
        <translation>Nombre original</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新名称</source>
        <translation>Nombre nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>问题</source>
        <translation>Problema</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>批量重命名</source>
        <translation>Renombrar varios</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>[N] 名称（不含扩展名）&#x3000;[E] 扩展名&#x3000;[N2-5] 名称的第 2 到第 5 个字符&#x3000;[C] 计数器&#x3000;[C:3] 三位数的计数器
[Y] 年&#x3000;[M] 月&#x3000;[D] 日&#x3000;[h] 时&#x3000;[m] 分&#x3000;[s] 秒（修改时间）&#x3000;[[ 表示字符「[」</source>
        <translation>[N] nombre (sin extensión)   [E] extensión   [N2-5] caracteres 2 a 5 del nombre   [C] contador   [C:3] contador de tres cifras
[Y] año   [M] mes   [D] día   [h] hora   [m] minuto   [s] segundo (fecha de modificación)   [[ representa el carácter «[»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>名称模式：</source>
        <translation>Patrón de nombre:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>[N] 名称</source>
        <translation>[N] Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[E] 扩展名</source>
        <translation>[E] Extensión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[C] 计数器</source>
        <translation>[C] Contador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日期</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>时间</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>起始：</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>步长：</source>
        <translation>Incremento:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>位数：</source>
        <translation>Cifras:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>计数器：</source>
        <translation>Contador:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>正则表达式</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换文本中的 \1 到 \9 代表括号捕获的内容。</source>
        <translation>En el texto de sustitución, \1 a \9 representan lo capturado por los paréntesis.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换为：</source>
        <translation>Sustituir por:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>查找：</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>不变</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>小写</source>
        <translation>minúsculas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>大写</source>
        <translation>MAYÚSCULAS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>每个词首字母大写</source>
        <translation>Mayúscula inicial en cada palabra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大小写：</source>
        <translation>Mayúsculas:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
    <message numerus="yes">
        <location line="+60"/>
        <source>%Ln 个项目将重命名。</source>
        <translation>
            <numerusform>Se renombrará %Ln elemento.</numerusform>
            <numerusform>Se renombrarán %Ln elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln 个项目有问题（已标出），解决之前不能重命名。</source>
        <translation>
            <numerusform> %Ln elemento tiene un problema (marcado); no se puede renombrar nada hasta resolverlo.</numerusform>
            <numerusform> %Ln elementos tienen problemas (marcados); no se puede renombrar nada hasta resolverlos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameFlow</name>
    <message numerus="yes">
        <location filename="../src/operations/RenameFlow.cpp" line="+105"/>
        <source>……等 %Ln 个</source>
        <translation>
            <numerusform>… (%Ln en total)</numerusform>
            <numerusform>… (%Ln en total)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>批量重命名</source>
        <translation>Renombrar varios</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>请先选择要重命名的项目。</source>
        <translation>Seleccione primero los elementos que quiere renombrar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>搜索结果中的项目可能位于不同的文件夹，不能一起重命名。请在它们所在的文件夹中重命名。</source>
        <translation>Los elementos de los resultados de búsqueda pueden estar en carpetas distintas y no se pueden renombrar juntos. Renómbrelos en las carpetas que los contienen.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>压缩包中有多个成员与这些项目同名，7zz 无法只改其中一个，已略过：</source>
        <translation>El archivador contiene varios miembros con el mismo nombre que estos elementos y 7zz no puede renombrar solo uno de ellos. Se han omitido:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>新名称与原名称相同，没有需要重命名的项目。</source>
        <translation>Los nombres nuevos son iguales a los originales; no hay nada que renombrar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」→「%@」：%@</source>
        <translation>«%@» → «%@»: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>这些项目无法重命名，没有改动任何项目：</source>
        <translation>Estos elementos no se pueden renombrar; no se ha cambiado nada:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法重命名</source>
        <translation>No se puede renombrar</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>正在撤销重命名</source>
        <translation>Deshaciendo el renombrado</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+90"/>
        <source>正在重命名</source>
        <translation>Renombrando</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>%@ → %@</source>
        <translation>%@ → %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%@」没有改名为「%@」：%@</source>
        <translation>«%@» no se ha renombrado a «%@»: %@</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>已重命名 %Ln 个项目。</source>
        <translation>
            <numerusform>Se ha renombrado %Ln elemento.</numerusform>
            <numerusform>Se han renombrado %Ln elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln 个项目保留原名。</source>
        <translation>
            <numerusform> %Ln elemento conserva su nombre.</numerusform>
            <numerusform> %Ln elementos conservan su nombre.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已重命名：</source>
        <translation>Renombrados:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保留原名：</source>
        <translation>Conservan su nombre:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%@」没能改回原名，现在名为「%@」。</source>
        <translation>«%@» no ha podido recuperar su nombre original y ahora se llama «%@».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名已取消</source>
        <translation>Renombrado cancelado</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+59"/>
        <source>重命名失败</source>
        <translation>Error al renombrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7zz 没有给这些项目改名：</source>
        <translation>7zz no ha renombrado estos elementos:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>撤销上次重命名</source>
        <translation>Deshacer el último renombrado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有可以撤销的重命名。</source>
        <translation>No hay ningún renombrado que deshacer.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>「%@」已不在，或已换成另一个项目</source>
        <translation>«%@» ya no existe o se ha sustituido por otro elemento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有另一个项目名为「%@」</source>
        <translation>Ya hay otro elemento llamado «%@»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」在上次重命名之后有了改动，无法撤销：</source>
        <translation>La carpeta «%@» ha cambiado desde el último renombrado, así que no se puede deshacer:</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>把「%@」中 %Ln 个项目改回原来的名称？</source>
        <translation>
            <numerusform>¿Devolver su nombre original a %Ln elemento de «%@»?</numerusform>
            <numerusform>¿Devolver su nombre original a %Ln elementos de «%@»?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>RenamePlan</name>
    <message>
        <location filename="../src/operations/RenamePlan.cpp" line="+88"/>
        <source>模式中的「[」没有对应的「]」；字面的「[」请写作「[[」。</source>
        <translation>Un «[» del patrón no tiene su «]» correspondiente; para un «[» literal escriba «[[».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>无法识别占位符「[%@]」。</source>
        <translation>No se reconoce el marcador «[%@]».</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>正则表达式有误：%@</source>
        <translation>Error en la expresión regular: %@</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>此项目没有修改时间。</source>
        <translation>Este elemento no tiene fecha de modificación.</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>名称超过 255 字节。</source>
        <translation>El nombre supera los 255 bytes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称首尾有空格：选中的项目里有按代码页存储的名称，7zz 无法在同一次改名中接受它。</source>
        <translation>El nombre empieza o termina con un espacio: algunos elementos seleccionados tienen nombres guardados en una página de códigos, y 7zz no puede aceptar ese nombre en el mismo renombrado.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>与另一个选中项目的新名称相同。</source>
        <translation>Igual que el nombre nuevo de otro elemento seleccionado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹中已有同名的项目。</source>
        <translation>La carpeta ya tiene un elemento con este nombre.</translation>
    </message>
</context>
<context>
    <name>ReplaceVersions</name>
    <message>
        <location filename="../src/operations/ReplaceVersions.cpp" line="+25"/>
        <source>文件夹</source>
        <translation>Carpeta</translation>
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
        <translation>Archivo existente</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>压缩包中的文件</source>
        <translation>Archivo del archivador</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>新文件</source>
        <translation>Archivo nuevo</translation>
    </message>
</context>
<context>
    <name>ReportsFlow</name>
    <message>
        <location filename="../src/operations/ReportsFlow.cpp" line="+53"/>
        <source>只能计算普通文件的校验和。</source>
        <translation> Solo se pueden calcular sumas de verificación de archivos normales.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>无法读取压缩包的内容：%@</source>
        <translation>No se puede leer el contenido del archivo: %@</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>测试</source>
        <translation>Probar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包。</source>
        <translation>Seleccione primero un archivador.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln archivador</numerusform>
            <numerusform>%Ln archivadores</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在测试 %@</source>
        <translation>Probando %@</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>测试完成：没有发现错误</source>
        <translation>Prueba completada: no se encontraron errores</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>测试发现错误</source>
        <translation>La prueba encontró errores</translation>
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
        <translation>Seleccione primero los archivos.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>「%@」的名称含有换行符或无法识别的字符，7zz 会把它报告成别的名称。</source>
        <translation>El nombre «%@» contiene un salto de línea o caracteres ilegibles; 7zz lo mostraría con otro nombre.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>校验和 %@</source>
        <translation>Sumas de verificación: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部</source>
        <translation>todos los algoritmos</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>压缩包：%@
</source>
        <translation>Archivador: %@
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
        <translation>Nombre: %@
Ruta: %@
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>大小：%@（%@）
</source>
        <translation>Tamaño: %@ (%@)
</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>压缩后大小：%@
</source>
        <translation>Tamaño comprimido: %@
</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>修改时间：%@
创建时间：%@
属性：%@
</source>
        <translation>Modificado: %@
Creado: %@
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
        <translation>Cifrado: %@
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注释：%@
</source>
        <translation>Comentario: %@
</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>项目：%@（文件夹 %@，文件 %@）
大小：%@（%@）
</source>
        <translation>Elementos: %@ (carpetas: %@, archivos: %@)
Tamaño: %@ (%@)
</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+11"/>
        <source>属性</source>
        <translation>Propiedades</translation>
    </message>
</context>
<context>
    <name>RowReach</name>
    <message>
        <location filename="../src/operations/RowReach.cpp" line="+120"/>
        <location line="+7"/>
        <source>无法处理这些项目</source>
        <translation>Algunos elementos no se pueden procesar</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>这些项目的名称不是有效的 UTF-8 文本，无法用路径指明它们，已略过：
%@</source>
        <translation>Los nombres de estos elementos no son texto UTF-8 válido, así que ninguna ruta puede designarlos. Se han omitido:
%@</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>这些项目位于压缩包内，请先打开压缩包，已略过：
%@</source>
        <translation>Estos elementos están dentro de archivadores; abra primero el archivador. Omitidos:
%@</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法单独解压</source>
        <translation>No se puede extraer por separado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包中这些成员的名称含有换行符，或以旧编码存储且首尾有空白，7-Zip 无法单独指明它们，已略过：
%@

解压整个压缩包时会包括它们。</source>
        <translation>Los nombres de estos miembros contienen un salto de línea, o están guardados en una codificación antigua con espacios en blanco al principio o al final, así que 7-Zip no puede designarlos por separado. Se han omitido:
%@

Al extraer el archivador completo sí se incluyen.</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <location filename="../src/core/Runner.cpp" line="+67"/>
        <source>请稍候</source>
        <translation>Espere</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>Ya hay otra tarea en curso.</translation>
    </message>
</context>
<context>
    <name>SaveBack</name>
    <message>
        <source>「%@」在另一个压缩包里，改动不能直接写回。</source>
        <translation type="vanished">«%@» está dentro de otro archivo comprimido; los cambios no se pueden escribir directamente.</translation>
    </message>
    <message>
        <source>「%@」是压缩的 tar 包，不能直接更新其中的文件。</source>
        <translation type="vanished">«%@» es un archivo tar comprimido; sus archivos no se pueden actualizar directamente.</translation>
    </message>
    <message>
        <location filename="../src/operations/SaveBack.cpp" line="+360"/>
        <source>「%@」是分卷压缩包，不能更新。</source>
        <translation>«%@» es un archivo comprimido por volúmenes y no se puede actualizar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7zz 不能更新 %@ 格式的压缩包。</source>
        <translation>7zz no puede actualizar archivos comprimidos en formato %@.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩包「%@」已不在原处。</source>
        <translation>El archivo comprimido «%@» ya no está donde estaba.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>压缩包「%@」不能写入：%@。</source>
        <translation>No se puede escribir en el archivo comprimido «%@»: %@.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>「%@」已修改，但没有放回压缩包「%@」。</source>
        <translation>«%@» se ha modificado, pero no se ha devuelto al archivo comprimido «%@».</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+257"/>
        <location line="+84"/>
        <source>修改后的文件在：</source>
        <translation>El archivo modificado está en:</translation>
    </message>
    <message>
        <location line="-332"/>
        <location line="+5"/>
        <source>更新压缩包</source>
        <translation>Actualizar archivo comprimido</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>「%@」已修改，还没有放回压缩包「%@」。要更新压缩包吗？</source>
        <translation>«%@» se ha modificado y aún no se ha devuelto al archivo comprimido «%@». ¿Actualizar el archivo comprimido?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>更新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>放弃修改</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>保留副本</source>
        <translation>Conservar copia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%@」已修改。要更新压缩包「%@」吗？</source>
        <translation>«%@» se ha modificado. ¿Actualizar el archivo comprimido «%@»?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>不更新</source>
        <translation>No actualizar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法更新压缩包</source>
        <translation>No se puede actualizar el archivo comprimido</translation>
    </message>
    <message>
        <source>正在更新 %@</source>
        <translation type="vanished">Actualizando %@</translation>
    </message>
    <message>
        <location line="+212"/>
        <source>更新压缩包失败</source>
        <translation>Error al actualizar el archivo comprimido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%@」没有放回压缩包「%@」。</source>
        <translation>«%@» no se ha devuelto al archivo comprimido «%@».</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>「%@」没有移到「%@」：%@</source>
        <translation>«%@» no se ha movido a «%@»: %@</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>修改过的文件已保留</source>
        <translation>Archivos modificados conservados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些文件的修改没有放回压缩包，已保存在：</source>
        <translation>Los cambios de estos archivos no se devolvieron a sus archivos comprimidos; se guardaron en:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法保留修改过的文件</source>
        <translation>No se pueden conservar los archivos modificados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ondrale 没有退出，以免这些修改随工作文件夹一起删除。</source>
        <translation>Ondrale no se ha cerrado para que estos cambios no se borren con la carpeta de trabajo.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>修改过的文件已保留在：%@</source>
        <translation>Archivo modificado conservado en: %@</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <location filename="../src/platform/ServiceFiles.cpp" line="+77"/>
        <source>无法设为可执行：%1</source>
        <translation>No se puede hacer ejecutable %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法写入 %1：%2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>ServicesInfo</name>
    <message>
        <location filename="../src/ui/ServicesInfo.cpp" line="+19"/>
        <source>Finder 右键菜单（快速操作 / 服务）</source>
        <translation>Menú contextual del gestor de archivos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>在 Finder 中右键文件 → 「快速操作」或「服务」可看到：</source>
        <translation>Pulse con el botón derecho sobre los archivos en Dolphin (Acciones / Ondrale) o en Archivos de GNOME (Scripts) para ver:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>如果看不到：打开「系统设置 → 键盘 → 键盘快捷键 → 服务 → 文件和文件夹」，勾选上面这些「Ondrale」项目。</source>
        <translation>Si no aparecen: el menú de servicio de Dolphin y los scripts de Archivos de GNOME se instalan solo para su cuenta; «Actualizar servicios» los vuelve a instalar, junto con la entrada de aplicación de Ondrale, para esta copia de Ondrale.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>打开键盘快捷键设置</source>
        <translation>Abrir la configuración de atajos de teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>刷新服务菜单</source>
        <translation>Actualizar servicios</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ondrale：添加到压缩包…</source>
        <translation>Ondrale: Añadir al archivador…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：压缩为 .7z</source>
        <translation>Ondrale: Comprimir en .7z</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale：压缩为 .zip</source>
        <translation>Ondrale: Comprimir en .zip</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：解压到当前位置</source>
        <translation>Ondrale: Extraer aquí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale：解压到同名文件夹</source>
        <translation>Ondrale: Extraer en una carpeta con el mismo nombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：CRC SHA 校验</source>
        <translation>Ondrale: Sumas de verificación CRC SHA</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法刷新服务菜单</source>
        <translation>No se pueden actualizar los servicios</translation>
    </message>
</context>
<context>
    <name>StagedExtraction</name>
    <message>
        <location filename="../src/core/StagedExtraction.cpp" line="+106"/>
        <source>无法创建文件夹「%@」。</source>
        <translation>No se puede crear la carpeta «%@».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法在「%@」中创建临时文件夹：%@</source>
        <translation>No se puede crear una carpeta temporal en «%@»: %@</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/ui/StatusBar.cpp" line="+39"/>
        <source>停止搜索</source>
        <translation>Detener la búsqueda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>停止读取</source>
        <translation>Detener la lectura</translation>
    </message>
    <message numerus="yes">
        <location line="+121"/>
        <source>选定 %1 / %Ln 个项目</source>
        <translation>
            <numerusform>Seleccionados: %1 de %Ln elemento</numerusform>
            <numerusform>Seleccionados: %1 de %Ln elementos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选定大小 %@</source>
        <translation>Tamaño seleccionado %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>总计 %@</source>
        <translation>Total %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>修改时间 %@</source>
        <translation>Modificado %@</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln 个项目未显示</source>
        <translation>
            <numerusform>%Ln elemento sin mostrar</numerusform>
            <numerusform>%Ln elementos sin mostrar</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>这些成员的路径以“/”开头或含有“..”，会指向压缩包之外，因此不显示；解压整个压缩包时仍会包括它们。</source>
        <translation>Las rutas de estos miembros empiezan por «/» o contienen «..» y apuntarían fuera del archivador, así que no se muestran; al extraer el archivador completo sí se incluyen.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>显示 %1 / %Ln 个项目</source>
        <translation>
            <numerusform>Se muestran %1 de %Ln elemento</numerusform>
            <numerusform>Se muestran %1 de %Ln elementos</numerusform>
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
            <numerusform>%Ln elemento no se pudo leer</numerusform>
            <numerusform>%Ln elementos no se pudieron leer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个文件夹无法读取</source>
        <translation type="vanished">
            <numerusform>%Ln carpeta no se pudo leer</numerusform>
            <numerusform>%Ln carpetas no se pudieron leer</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>正在读取「%@」，已读 %@ 个项目</source>
        <translation>Leyendo «%@»: %@ elementos leídos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>正在读取「%@」…</source>
        <translation>Leyendo «%@»…</translation>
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
        <translation>«%@» es de solo lectura: no se puede escribir en él.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>「%@」在另一个压缩包内，改动无法写回它所在的压缩包。</source>
        <translation>«%@» está dentro de otro archivo: los cambios no se pueden volver a escribir en el archivo que lo contiene.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%@」是压缩的 tar 包，只能整体读取，不能在其中添加或删除项目。</source>
        <translation>«%@» es un tar comprimido, que solo se lee entero: no se pueden añadir ni eliminar elementos en él.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7-Zip 不能修改「%@」这种格式的压缩包。</source>
        <translation>7-Zip no puede modificar archivos con el formato de «%@».</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>两侧的文件不同，但修改时间相同，无法判断哪一侧较新。</source>
        <translation>Los archivos son distintos pero tienen la misma fecha de modificación: no se puede saber qué lado es más reciente.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>一侧是文件，另一侧是同名的文件夹，不能互相替换。</source>
        <translation>Un archivo en un lado y una carpeta con el mismo nombre en el otro no pueden reemplazarse entre sí.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>El nombre no es texto UTF-8 válido: ninguna ruta puede indicarlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7-Zip 会把这个名称（含有换行符）列成另一个，放进压缩包后就无法再指明它。</source>
        <translation>7-Zip mostraría este nombre (contiene un salto de línea) como otro: una vez en el archivo ya no se podría indicar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包中的这个成员存储为「%@」，添加会留下两个同名的成员。</source>
        <translation>Este miembro está guardado en el archivo como «%@»: añadirlo dejaría dos miembros con el mismo nombre.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>不处理</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+17"/>
        <source>复制到右侧</source>
        <translation>Copiar a la derecha</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+17"/>
        <source>复制到左侧</source>
        <translation>Copiar a la izquierda</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>双向：较新的一侧覆盖另一侧</source>
        <translation>En ambos sentidos: el más reciente sobre el otro</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <source>删除左侧</source>
        <translation>Eliminar a la izquierda</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+15"/>
        <source>删除右侧</source>
        <translation>Eliminar a la derecha</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>替换右侧</source>
        <translation>Reemplazar a la derecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换左侧</source>
        <translation>Reemplazar a la izquierda</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/core/SystemError.cpp" line="+16"/>
        <source>磁盘空间不足</source>
        <translation>No hay suficiente espacio en disco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>目标位置只读</source>
        <translation>El destino es de solo lectura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>没有权限</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件或文件夹不存在</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有同名的项目</source>
        <translation>Ya existe un elemento con el mismo nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称太长</source>
        <translation>El nombre es demasiado largo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>设备读写出错</source>
        <translation>El dispositivo informó de un error de lectura o escritura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>路径中的某一项不是文件夹</source>
        <translation>Una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>这是一个文件夹</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹不是空的</source>
        <translation>La carpeta no está vacía</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件太大</source>
        <translation>El archivo es demasiado grande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>符号链接的层级太多</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>打开的文件太多</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内存不足</source>
        <translation>No hay suficiente memoria</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>系统错误：%1</source>
        <translation>Error del sistema: %1</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../src/ui/TextView.cpp" line="+19"/>
        <source>复制全部</source>
        <translation>Copiar todo</translation>
    </message>
</context>
<context>
    <name>TextWindows</name>
    <message>
        <location filename="../src/ui/TextWindows.cpp" line="+40"/>
        <location line="+14"/>
        <source>详细信息</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>隐藏详细信息</source>
        <translation>Ocultar detalles</translation>
    </message>
</context>
<context>
    <name>ToolbarRow</name>
    <message>
        <location filename="../src/ui/ToolbarRow.cpp" line="+44"/>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>解压</source>
        <translation>Extraer</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>解压…</source>
        <translation>Extraer…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>测试</source>
        <translation>Probar</translation>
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
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>信息</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>后台任务 %@%</source>
        <translation>Tarea en segundo plano %@%</translation>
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
        <translation>Seleccione primero los elementos.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>移动到：</source>
        <translation>Mover a:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>复制到：</source>
        <translation>Copiar a:</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <source>移动 %Ln 个项目到：</source>
        <translation>
            <numerusform>Mover %Ln elemento a:</numerusform>
            <numerusform>Mover %Ln elementos a:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>复制 %Ln 个项目到：</source>
        <translation>
            <numerusform>Copiar %Ln elemento a:</numerusform>
            <numerusform>Copiar %Ln elementos a:</numerusform>
        </translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+290"/>
        <source>不能从压缩包中移动，已改为复制（解压）。</source>
        <translation>Los elementos no se pueden mover fuera de un archivador; en su lugar se copian (se extraen).</translation>
    </message>
    <message>
        <location line="-230"/>
        <location line="+6"/>
        <source>解压失败</source>
        <translation>Error al extraer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>正在解压</source>
        <translation>Extrayendo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>解压未全部完成</source>
        <translation>La extracción no se completó del todo</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>只能复制普通文件、文件夹和符号链接。</source>
        <translation> Solo se pueden copiar archivos normales, carpetas y enlaces simbólicos.</translation>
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
        <translation>La carpeta de destino está dentro de la propia carpeta.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%@：目标位置的「%@」就是它自己或包含它，不能替换。</source>
        <translation>%@: «%@» en el destino es el propio elemento o lo contiene, y no se puede reemplazar.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>确认文件替换</source>
        <translation>Confirmar reemplazo de archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>目标位置已存在「%@」，要替换吗？</source>
        <translation>El destino ya contiene «%@». ¿Reemplazarlo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全是</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全否</source>
        <translation>No a todo</translation>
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
        <translation>Estos elementos se completaron:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部分项目失败</source>
        <translation>Algunos elementos fallaron</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>未能把原有项目移到废纸篓，没有替换。</source>
        <translation>El elemento existente no se pudo mover a la papelera, así que no se ha reemplazado. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%@：%@（新内容在「%@」）</source>
        <translation>%@: %@ (el contenido nuevo está en «%@»)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>正在移动</source>
        <translation>Moviendo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>正在复制</source>
        <translation>Copiando</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>复制还是移动？</source>
        <translation>¿Copiar o mover?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>把 %Ln 个项目放到「%@」：</source>
        <translation>
            <numerusform>Poner %Ln elemento en «%@»:</numerusform>
            <numerusform>Poner %Ln elementos en «%@»:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到这里</source>
        <translation>Copiar aquí</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>移动到这里</source>
        <translation>Mover aquí</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <location filename="../src/platform/Trash.cpp" line="+158"/>
        <source>无法创建废纸篓文件夹 %1</source>
        <translation>No se puede crear la carpeta de la papelera %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>「%1」所在的磁盘上没有可用的废纸篓</source>
        <translation>El disco que contiene «%1» no tiene una papelera utilizable</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>废纸篓中同名的项目太多</source>
        <translation>Demasiados elementos con el mismo nombre en la papelera</translation>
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
        <translation>Dividir archivo</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>请选择一个文件。</source>
        <translation>Seleccione un archivo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只能分割普通文件。</source>
        <translation> Solo se pueden dividir archivos normales.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>分卷大小（如 10M、100M、650M、4092M）：</source>
        <translation>Tamaño de cada parte (por ejemplo 10M, 100M, 650M, 4092M):</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>分割到：</source>
        <translation>Dividir en:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>正在分割</source>
        <translation>Dividiendo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>分割完成</source>
        <translation>División completada</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>已分割为 %Ln 个文件。</source>
        <translation>
            <numerusform>Dividido en %Ln archivo.</numerusform>
            <numerusform>Dividido en %Ln archivos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>分割失败</source>
        <translation>Error al dividir</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+19"/>
        <source>合并文件</source>
        <translation>Combinar archivos</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>请选择第一个分卷文件（如 xxx.001）。</source>
        <translation>Seleccione el archivo de la primera parte (como xxx.001).</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+6"/>
        <location line="+14"/>
        <location line="+26"/>
        <source>合并失败</source>
        <translation>Error al combinar</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>找不到分卷「%@」，没有合并。</source>
        <translation>No se encuentra la parte «%@»; no se ha combinado nada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只能合并普通文件。</source>
        <translation> Solo se pueden combinar archivos normales.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>合并 %Ln 个分卷到：</source>
        <translation>
            <numerusform>Combinar %Ln parte en:</numerusform>
            <numerusform>Combinar %Ln partes en:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>文件已存在</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%@
要覆盖吗？</source>
        <translation>%@
¿Sobrescribirlo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>覆盖</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在合并</source>
        <translation>Combinando</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>合并完成</source>
        <translation>Combinación completada</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>已合并 %Ln 个分卷：
%1</source>
        <translation>
            <numerusform>Se ha combinado %Ln parte:
%1</numerusform>
            <numerusform>Se han combinado %Ln partes:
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
        <translation>Seleccione dos archivos (dos en un panel o uno en cada panel).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有找到比较工具（请安装 meld、kdiff3 或 kompare）。</source>
        <translation>No se encontró ninguna herramienta de comparación (instale meld, kdiff3 o kompare).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>（此压缩包没有注释）</source>
        <translation>(Este archivador no tiene comentario.)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

说明：7zz 命令行不支持写入注释，这里只能查看。</source>
        <translation>

Nota: la línea de órdenes de 7zz no puede escribir comentarios; aquí solo se pueden ver.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>注释 - %@</source>
        <translation>Comentario - %@</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>注释</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先打开或选中一个压缩包。</source>
        <translation>Abra o seleccione primero un archivador.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>无法读取压缩包的注释：%@</source>
        <translation>No se puede leer el comentario del archivo: %@</translation>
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
        <translation>Windows-1252 (Europa occidental)</translation>
    </message>
</context>
<context>
    <name>ViewerWidget</name>
    <message>
        <location filename="../src/ui/ViewerWidget.cpp" line="+519"/>
        <source>区分大小写</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>查找：</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>上一个</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>下一个</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>上层文件夹</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%@」是文件夹。</source>
        <translation>«%@» es una carpeta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%@」的名称不能交给文件系统或 7zz，无法查看。</source>
        <translation>El nombre de «%@» no se puede pasar al sistema de archivos ni a 7zz, así que no se puede ver.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>「%@」的名称不能准确地交给 7zz（压缩包中有同名项目，或名称含有换行），无法查看。</source>
        <translation>El nombre de «%@» no se puede pasar con exactitud a 7zz (el archivador contiene elementos con el mismo nombre o el nombre contiene un salto de línea), así que no se puede ver.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」已加密。按 F3 打开查看器并输入密码。</source>
        <translation>«%@» está cifrado. Pulse F3 para abrir el visor e introducir la contraseña.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有输入密码，无法查看已加密的项目。</source>
        <translation>No se ha introducido ninguna contraseña, así que no se puede ver el elemento cifrado.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>无法读取「%@」：%@</source>
        <translation>No se puede leer «%@»: %@</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+292"/>
        <source>正在读取…</source>
        <translation>Leyendo…</translation>
    </message>
    <message>
        <location line="-253"/>
        <location line="+81"/>
        <source>正在读取图片…</source>
        <translation>Leyendo la imagen…</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>只显示了前 %@ MB：这个项目更大，其余部分没有读取。</source>
        <translation>Solo se muestran los primeros %@ MB: este elemento es más grande y el resto no se ha leído.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>按 F3 打开查看器并输入密码。</source>
        <translation>Pulse F3 para abrir el visor e introducir la contraseña.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+22"/>
        <source>无法读取「%@」。</source>
        <translation>No se puede leer «%@».</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>无法显示图片「%@」：%@</source>
        <translation>No se puede mostrar la imagen «%@»: %@</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>正在查找…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>找不到「%@」</source>
        <translation>No se encuentra «%@»</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>十六进制</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>自动换行</source>
        <translation>Ajuste de línea</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <location filename="../src/ui/ViewerWindow.cpp" line="+21"/>
        <source>文件(&amp;F)</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编码(&amp;E)</source>
        <translation>&amp;Codificación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示(&amp;V)</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动换行(&amp;W)</source>
        <translation>A&amp;juste de línea</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>十六进制(&amp;H)</source>
        <translation>&amp;Hexadecimal</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>查找(&amp;F)…</source>
        <translation>&amp;Buscar…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找下一个(&amp;N)</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找上一个(&amp;P)</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+1"/>
        <source>查看器</source>
        <translation>Visor</translation>
    </message>
</context>
<context>
    <name>WorkArea</name>
    <message>
        <location filename="../src/core/WorkArea.cpp" line="+127"/>
        <source>无法创建文件夹「%@」：%@</source>
        <translation>No se puede crear la carpeta «%@»: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已有同名的链接、文件或其他用户的文件夹。</source>
        <translation>Lo impide un enlace, un archivo o una carpeta de otro usuario con ese nombre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>不是文件夹。</source>
        <translation>No es una carpeta.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>无法创建。</source>
        <translation>No se puede crear.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>无法创建文件「%@」：%@</source>
        <translation>No se puede crear el archivo «%@»: %@</translation>
    </message>
</context>
<context>
    <name>WorkExtraction</name>
    <message>
        <location filename="../src/operations/WorkExtraction.cpp" line="+98"/>
        <source>这些项目已解压，但未能以显示的名称放入临时文件夹：
%@</source>
        <translation>Estos elementos se extrajeron, pero en la carpeta temporal no se les pudo dar los nombres que se muestran:
%@</translation>
    </message>
</context>
<context>
    <name>XdgAssociations</name>
    <message>
        <location filename="../src/platform/XdgAssociations.cpp" line="+167"/>
        <source>找不到 xdg-mime（xdg-utils）</source>
        <translation>xdg-mime (xdg-utils) no está instalado</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>无法运行 xdg-mime：%1</source>
        <translation>No se puede ejecutar xdg-mime: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>xdg-mime 没有响应</source>
        <translation>xdg-mime no respondió</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>xdg-mime 出错（%1）：%2</source>
        <translation>xdg-mime falló (%1): %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Ondrale 的桌面项没有安装：请在「Ondrale」页中点「刷新服务菜单」</source>
        <translation>La entrada de aplicación de Ondrale no está instalada: pulse «Actualizar servicios» en la pestaña Ondrale</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>桌面没有采用这个选择</source>
        <translation>El escritorio no aplicó esta elección</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>桌面仍用 %1 打开这种文件</source>
        <translation>El escritorio sigue abriendo este tipo con %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>没有其他应用能打开这种文件</source>
        <translation>Ninguna otra aplicación abre este tipo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>没有安装 %1</source>
        <translation>%1 no está instalado</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法读取 %1：%2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>无法写入 %1：%2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
</TS>
