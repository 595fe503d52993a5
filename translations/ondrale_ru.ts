<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>AddChoices</name>
    <message>
        <location filename="../src/options/AddChoices.cpp" line="+58"/>
        <source>仅存储</source>
        <translation>Без сжатия</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极速压缩</source>
        <translation>Скоростной</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>快速压缩</source>
        <translation>Быстрый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>标准压缩</source>
        <translation>Нормальный</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>最大压缩</source>
        <translation>Максимальный</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极限压缩</source>
        <translation>Ультра</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>添加并替换文件</source>
        <translation>Добавить и заменить файлы</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>更新并添加文件</source>
        <translation>Обновить и добавить файлы</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>只刷新已存在的文件</source>
        <translation>Обновить существующие файлы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步压缩包内容</source>
        <translation>Синхронизировать содержимое архива</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>相对路径</source>
        <translation>Относительные пути</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>完整路径</source>
        <translation>Полные пути</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>绝对路径</source>
        <translation>Абсолютные пути</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>约 </source>
        <translation>около </translation>
    </message>
</context>
<context>
    <name>AddDialog</name>
    <message>
        <location filename="../src/ui/AddDialog.cpp" line="+72"/>
        <location line="+8"/>
        <source>添加到压缩包</source>
        <translation>Добавить в архив</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包：</source>
        <translation>Архив:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>gzip/bzip2/xz 只能压缩单个文件，请先打包成 tar。</source>
        <translation>gzip, bzip2 и xz сжимают только один файл; сначала упакуйте объекты в tar.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>压缩格式：</source>
        <translation>Формат архива:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩等级：</source>
        <translation>Уровень сжатия:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>压缩方法：</source>
        <translation>Метод сжатия:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>字典大小：</source>
        <translation>Размер словаря:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>单词大小：</source>
        <translation>Размер слова:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>固实数据大小：</source>
        <translation>Размер непрерывного блока:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU 线程数：</source>
        <translation>Число потоков ЦП:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>压缩所需内存：</source>
        <translation>Память для сжатия:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压所需内存：</source>
        <translation>Память для извлечения:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>不分卷</source>
        <translation>Без разбиения</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>预设</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>分卷大小：</source>
        <translation>Разбить на тома:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>如 -mf=off</source>
        <translation>например, -mf=off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>参数：</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>更新方式：</source>
        <translation>Режим обновления:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>路径模式：</source>
        <translation>Режим путей:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>创建自释放程序（macOS 不支持）</source>
        <translation>Создать SFX-архив (здесь не поддерживается)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩后删除源文件（移到废纸篓）</source>
        <translation>Переместить файлы в корзину после сжатия</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>跟随符号链接（存入链接指向的文件）</source>
        <translation>Следовать символическим ссылкам (сохранять файлы, на которые они указывают)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>加密</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>输入密码：</source>
        <translation>Введите пароль:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重新输入：</source>
        <translation>Повторите пароль:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示密码</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>加密方法：</source>
        <translation>Метод шифрования:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>加密文件名</source>
        <translation>Шифровать имена файлов</translation>
    </message>
    <message numerus="yes">
        <location line="+27"/>
        <source>将添加 %Ln 个项目</source>
        <translation>
            <numerusform>Будет добавлен %Ln объект</numerusform>
            <numerusform>Будут добавлены %Ln объекта</numerusform>
            <numerusform>Будет добавлено %Ln объектов</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>AddFlow</name>
    <message>
        <location filename="../src/operations/AddFlow.cpp" line="+157"/>
        <source>密码不一致</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>两次输入的密码不同。</source>
        <translation>Введённые пароли различаются.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>参数无效</source>
        <translation>Недопустимый параметр</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”不是开关。参数须以“-”开头，用空格分隔。</source>
        <translation>«%@» — не ключ. Параметры должны начинаться с «-» и разделяться пробелами.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>密码无效</source>
        <translation>Недопустимый пароль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>zip 加密只能使用 ASCII 字符（英文字母、数字和符号）的密码。请换一个密码，或改用 7z 格式。</source>
        <translation>Для шифрования zip пароль может содержать только символы ASCII (латинские буквы, цифры и знаки). Выберите другой пароль или используйте формат 7z.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>压缩包已存在</source>
        <translation>Архив уже существует</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”已存在。压缩的 tar 包只能新建，不能再往里添加文件。请换一个名称。</source>
        <translation>«%@» уже существует. Сжатый tar-архив можно только создать заново, добавлять в него файлы нельзя. Выберите другое имя.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>不能添加到自身</source>
        <translation>Нельзя добавить архив в самого себя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包“%@”是要添加的项目之一，或在其中。请换一个名称或位置。</source>
        <translation>Архив «%@» входит в число добавляемых объектов или находится внутри одного из них. Выберите другое имя или место.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>不能压缩符号链接</source>
        <translation>Нельзя сжать символическую ссылку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”是符号链接。gzip、bzip2 和 xz 只能压缩文件的内容，不能保存链接本身。请改用 tar 或 7z 等格式，或勾选“跟随符号链接”以压缩它指向的文件。</source>
        <translation>«%@» — символическая ссылка. gzip, bzip2 и xz сжимают только содержимое файла и не могут сохранить саму ссылку. Используйте формат вроде tar или 7z или включите «Следовать символическим ссылкам», чтобы сжать файл, на который она указывает.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../src/operations/ItemsFlow.cpp" line="+321"/>
        <source>正在压缩 %@</source>
        <translation>Сжатие %@</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>正在测试 %@</source>
        <translation>Тестирование %@</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>压缩包检查失败</source>
        <translation>Проверка архива не пройдена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新压缩包没有通过测试，源文件没有删除。</source>
        <translation>Новый архив не прошёл тестирование; исходные файлы не удалены.</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+10"/>
        <source>添加</source>
        <translation>Добавление</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>当前在压缩包内。请把文件拖进来，或在另一栏选中文件后按 F5。</source>
        <translation>Вы находитесь внутри архива. Перетащите файлы сюда или выберите файлы в другой панели и нажмите F5.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>请先选择要压缩的文件或文件夹。</source>
        <translation>Сначала выберите файлы или папки для сжатия.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+15"/>
        <source>添加失败</source>
        <translation>Не удалось добавить</translation>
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
        <translation>Авто</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>非固实</source>
        <translation>Не непрерывный</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>固实</source>
        <translation>Непрерывный</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <location filename="../src/ui/AddressBar.cpp" line="+30"/>
        <source>上一级 (⌫)</source>
        <translation>Вверх (⌫)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>文件夹历史</source>
        <translation>История папок</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>地址</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>筛选</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>只显示名称含有此文字的项目；可用 * 和 ?。Esc 清除。</source>
        <translation>Показывать только элементы, в имени которых есть этот текст; можно * и ?. Esc — сброс.</translation>
    </message>
</context>
<context>
    <name>AppMenus</name>
    <message>
        <location filename="../src/ui/AppMenus.cpp" line="+92"/>
        <source>文件(&amp;F)</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示(&amp;V)</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前往(&amp;G)</source>
        <translation>Пере&amp;ход</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>窗口(&amp;W)</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>性能基准测试(&amp;B)</source>
        <translation>&amp;Тест производительности</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>新建文件夹(&amp;N)</source>
        <translation>&amp;Новая папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件(&amp;W)</source>
        <translation>Новый &amp;файл</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>打开(&amp;O)</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打开压缩包(&amp;R)…</source>
        <translation>Открыть &amp;архив…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>在压缩包内浏览(&amp;B)</source>
        <translation>&amp;Просмотр содержимого архива</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用默认应用打开(&amp;D)</source>
        <translation>Открыть в приложении по &amp;умолчанию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查看(&amp;F)</source>
        <translation>Открыть в просмотр&amp;щике</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>快速查看(&amp;Y)</source>
        <translation>Быстры&amp;й просмотр</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>添加到压缩包(&amp;A)…</source>
        <translation>&amp;Добавить в архив…</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>标签页(&amp;T)</source>
        <translation>Вк&amp;ладки</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>解压(&amp;X)…</source>
        <translation>&amp;Извлечь…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>测试压缩包(&amp;T)</source>
        <translation>&amp;Тестировать архив</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示简介(&amp;I)</source>
        <translation>&amp;Свойства</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重命名(&amp;E)</source>
        <translation>Переи&amp;меновать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>批量重命名(&amp;U)…</source>
        <translation>&amp;Групповое переименование…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>撤销上次重命名(&amp;Z)</source>
        <translation>Вернуть пре&amp;жние имена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到(&amp;C)…</source>
        <translation>&amp;Копировать в…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>移动到(&amp;V)…</source>
        <translation>П&amp;ереместить в…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>移到废纸篓(&amp;H)</source>
        <translation>Переместить в кор&amp;зину</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>永久删除(&amp;L)…</source>
        <translation>Удалить окон&amp;чательно…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>校验和(&amp;K)</source>
        <translation>Контро&amp;льные суммы</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>全部算法(&amp;A)</source>
        <translation>&amp;Все алгоритмы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>分割文件(&amp;S)…</source>
        <translation>&amp;Разделить файл…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>合并文件(&amp;G)…</source>
        <translation>О&amp;бъединить файлы…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>比较文件(&amp;P)</source>
        <translation>Сра&amp;внить файлы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包注释(&amp;M)…</source>
        <translation>Комментарий ар&amp;хива…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>退出 Ondrale(&amp;Q)</source>
        <translation>В&amp;ыйти из Ondrale</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>剪切(&amp;T)</source>
        <translation>Вы&amp;резать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>拷贝(&amp;C)</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>粘贴(&amp;P)</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>全选(&amp;A)</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消全选(&amp;N)</source>
        <translation>&amp;Снять выделение</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>反向选择(&amp;I)</source>
        <translation>&amp;Инвертировать выделение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按名称选择(&amp;S)…</source>
        <translation>Выделить по и&amp;мени…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按名称取消选择(&amp;D)…</source>
        <translation>Снять выделение по име&amp;ни…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>筛选(&amp;F)</source>
        <translation>&amp;Фильтр</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>设置(&amp;E)…</source>
        <translation>&amp;Параметры…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>为图标(&amp;I)</source>
        <translation>&amp;Значки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为小图标(&amp;M)</source>
        <translation>&amp;Мелкие значки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为列表(&amp;L)</source>
        <translation>&amp;Список</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为详细信息(&amp;D)</source>
        <translation>&amp;Подробно</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>排序方式(&amp;O)</source>
        <translation>Со&amp;ртировка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称(&amp;N)</source>
        <translation>&amp;Имя</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>种类(&amp;K)</source>
        <translation>&amp;Тип</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>修改日期(&amp;M)</source>
        <translation>&amp;Дата изменения</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>大小(&amp;S)</source>
        <translation>&amp;Размер</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>交换两栏(&amp;W)</source>
        <translation>Поме&amp;нять панели местами</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>隐藏双栏(&amp;U)</source>
        <translation>Скрыть &amp;вторую панель</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示双栏(&amp;U)</source>
        <translation>Показать &amp;вторую панель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>隐藏功能键栏(&amp;K)</source>
        <translation>Скрыть панель &amp;функциональных клавиш</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示功能键栏(&amp;K)</source>
        <translation>Показать панель &amp;функциональных клавиш</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>隐藏隐藏文件(&amp;H)</source>
        <translation>Не показывать с&amp;крытые файлы</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示隐藏文件(&amp;H)</source>
        <translation>Показывать с&amp;крытые файлы</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>刷新(&amp;R)</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>新建标签页(&amp;N)</source>
        <translation>&amp;Новая вкладка</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭标签页(&amp;C)</source>
        <translation>&amp;Закрыть вкладку</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>下一个标签页(&amp;X)</source>
        <translation>&amp;Следующая вкладка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>上一个标签页(&amp;P)</source>
        <translation>&amp;Предыдущая вкладка</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只有一个标签页时隐藏标签栏(&amp;H)</source>
        <translation>Скрывать панель &amp;вкладок, если вкладка одна</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>后退(&amp;B)</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>前进(&amp;F)</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>上层文件夹(&amp;E)</source>
        <translation>&amp;Родительская папка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>输入地址(&amp;I)</source>
        <translation>Ввести &amp;адрес</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>个人(&amp;H)</source>
        <translation>&amp;Домашняя папка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>桌面(&amp;D)</source>
        <translation>Ра&amp;бочий стол</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>下载(&amp;L)</source>
        <translation>&amp;Загрузки</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>根目录(&amp;R)</source>
        <translation>&amp;Корневая папка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>最近使用的文件夹(&amp;C)</source>
        <translation>Н&amp;едавние папки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>前往文件夹(&amp;G)…</source>
        <translation>&amp;Перейти к папке…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>前往文件夹</source>
        <translation>Перейти к папке</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入路径：</source>
        <translation>Введите путь:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>搜索(&amp;S)…</source>
        <translation>П&amp;оиск…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>比较文件夹(&amp;O)…</source>
        <translation>&amp;Сравнить папки…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>添加到收藏夹(&amp;A)</source>
        <translation>Добавить в &amp;избранное</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>收藏位置 &amp;%@</source>
        <translation>Избранное &amp;%@</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>键盘快捷键(&amp;K)</source>
        <translation>&amp;Комбинации клавиш</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>键盘快捷键</source>
        <translation>Комбинации клавиш</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>关于 Ondrale(&amp;A)</source>
        <translation>&amp;О программе Ondrale</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SHORTCUT_HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>文件列表中</source>
        <translation>В списке файлов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜单</source>
        <translation>Меню</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按 Esc 关闭此窗口。</source>
        <translation>Нажмите Esc, чтобы закрыть это окно.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>版本 %@</source>
        <translation>Версия %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ondrale</source>
        <translation>Ondrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linux 压缩/解压文件管理器</source>
        <translation>Файловый менеджер и архиватор для Linux</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>压缩引擎：</source>
        <translation>Механизм сжатия:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7-Zip 的许可证随 7zip 软件包安装在 /usr/share/doc/7zip/；源代码见 https://www.7-zip.org/。</source>
        <translation>Лицензия 7-Zip устанавливается вместе с пакетом 7zip в /usr/share/doc/7zip/; исходный код доступен на https://www.7-zip.org/.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>关于 Ondrale</source>
        <translation>О программе Ondrale</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <location filename="../src/operations/AppModel.cpp" line="+846"/>
        <source>选择</source>
        <translation>Выделить</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消选择</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>通配符（如 *.txt）：</source>
        <translation>Маска (например, *.txt):</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>文件夹历史</source>
        <translation>История папок</translation>
    </message>
    <message>
        <location line="-166"/>
        <location line="+166"/>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location line="-776"/>
        <source>正在更新 %@</source>
        <translation>Обновление %@</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>请稍候</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>Уже выполняется задача.</translation>
    </message>
    <message>
        <location line="+586"/>
        <source>没有应用程序能打开「%@」。</source>
        <translation>Нет приложения, которое может открыть «%@».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>也没有安装声明能打开这种文件的应用程序。</source>
        <translation>Не установлено и приложений, которые заявляют, что открывают файлы этого типа.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>无法打开</source>
        <translation>Не удаётся открыть</translation>
    </message>
    <message>
        <source>未能启动「%@」。</source>
        <translation type="vanished">Не удалось запустить «%@».</translation>
    </message>
    <message>
        <location line="-613"/>
        <location line="+836"/>
        <source>不能修改</source>
        <translation>Изменение невозможно</translation>
    </message>
    <message>
        <source>「%@」是压缩的 tar 包，只能整体读取，不能在其中添加、删除或重命名项目。请解压后修改，再重新压缩。</source>
        <translation type="vanished">«%@» — сжатый tar-архив, который читается только целиком: в нём нельзя добавлять, удалять или переименовывать объекты. Извлеките его, внесите изменения и сожмите заново.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>解压</source>
        <translation>Извлечение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包文件。</source>
        <translation>Сначала выберите файлы архивов.</translation>
    </message>
    <message>
        <source>不能修改压缩包内的压缩包。</source>
        <translation type="vanished">Архив, вложенный в другой архив, изменить нельзя.</translation>
    </message>
    <message>
        <source>「%@」只能浏览、解压和测试，改动无法写回它所在的压缩包。</source>
        <translation type="vanished">«%@» можно только просматривать, извлекать и тестировать: изменения нельзя записать обратно в архив, который его содержит.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>未能移到废纸篓</source>
        <translation>Не удалось переместить в корзину</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些项目没有移动，仍在原处：</source>
        <translation>Эти объекты не были перемещены и остались на прежнем месте:</translation>
    </message>
</context>
<context>
    <name>ArchiveRewrite</name>
    <message>
        <location line="-941"/>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="+829"/>
        <source>「%@」的路径不能用来放回压缩包。</source>
        <translation>Путь «%@» нельзя использовать, чтобы вернуть элемент в архив.</translation>
    </message>
    <message>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="-555"/>
        <source>7zz 只能读取「%@」这种格式，不能写入，所以改动无法保存到其中。</source>
        <translation>7zz умеет только читать формат «%@», но не записывать его, поэтому изменения нельзя сохранить в нём.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>「%@」不是完好的 ar 归档。</source>
        <translation>«%@» — повреждённый архив ar.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>「%@」中没有「%@」。</source>
        <translation>В «%@» нет «%@».</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%@ 以退出码 %@ 结束。</source>
        <translation>%@ завершился с кодом %@.</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>「%@」是 %@ 压缩的 tar 包。7zz 不能写入这种压缩，也没有找到能写入它的程序，所以无法改动它。</source>
        <translation>«%@» — tar-архив, сжатый %@. 7zz не умеет записывать такое сжатие, а программа, которая умеет, не найдена, поэтому его нельзя изменить.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>压缩包「%@」没有改变。</source>
        <translation>Архив «%@» не изменён.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>磁盘空间不足：改写「%@」约需 %@，「%@」所在的磁盘只有 %@ 可用。</source>
        <translation>Недостаточно места на диске: для перезаписи «%@» нужно около %@, а на диске «%@» свободно только %@.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>新的「%@」没有通过测试。</source>
        <translation>Новый «%@» не прошёл проверку.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>7zz 没有把「%@」解压成一个 tar 文件。</source>
        <translation>7zz не распаковал «%@» в один tar-файл.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>改写期间「%@」被其他程序改动了。为了不覆盖那些改动，改写已放弃。</source>
        <translation>Во время перезаписи «%@» был изменён другой программой. Перезапись отменена, чтобы не затереть эти изменения.</translation>
    </message>
</context>
<context>
    <name>AssocView</name>
    <message>
        <location filename="../src/ui/AssocView.cpp" line="+108"/>
        <source>用 Ondrale 打开以下类型的文件（双击打开）：</source>
        <translation>Открывать эти типы файлов в Ondrale (по двойному щелчку):</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>全部选中</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部取消</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>取消关联会把该类型交还给系统「归档实用工具」。macOS 可能会弹窗请你确认。</source>
        <translation>Если снять сопоставление, тип вернётся к приложению, которое открывало его раньше, или к архиватору рабочего стола.</translation>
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
        <translation>Тест производительности завершён.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>基准测试完成：总评分 %1 MIPS。</source>
        <translation>Тест производительности завершён: общий рейтинг %1 MIPS.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>基准测试完成：总评分 %1 MIPS（压缩 %2 MIPS，解压 %3 MIPS）。</source>
        <translation>Тест производительности завершён: общий рейтинг %1 MIPS (сжатие %2 MIPS, распаковка %3 MIPS).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>停止</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>重新开始</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>字典大小：</source>
        <translation>Размер словаря:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU 线程数：</source>
        <translation>Число потоков ЦП:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rating（MIPS）越高越好。</source>
        <translation>Рейтинг (MIPS): чем больше, тем лучше.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>基准测试已停止。</source>
        <translation>Тест производительности остановлен.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>基准测试没有完成。</source>
        <translation>Тест производительности не завершён.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>性能基准测试</source>
        <translation>Тест производительности</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <location filename="../src/ui/CompareDialog.cpp" line="+56"/>
        <source>删除左侧</source>
        <translation>Удалить слева</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除右侧</source>
        <translation>Удалить справа</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>不同（文件与文件夹）</source>
        <translation>Различается (файл и папка)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>名称</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧大小</source>
        <translation>Размер слева</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧修改时间</source>
        <translation>Изменён слева</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>比较</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+83"/>
        <source>操作</source>
        <translation>Действие</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>右侧大小</source>
        <translation>Размер справа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右侧修改时间</source>
        <translation>Изменён справа</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>不同步</source>
        <translation>Не синхронизируется</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>连同其中的 %Ln 个项目</source>
        <translation>
            <numerusform>вместе с %Ln элементом внутри</numerusform>
            <numerusform>вместе с %Ln элементами внутри</numerusform>
            <numerusform>вместе с %Ln элементами внутри</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>项目</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>复制的数据</source>
        <translation>Копируемые данные</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>说明</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>复制到%@（%@）：%@，共 %@</source>
        <translation>Копирование: %@ (%@): %@, всего %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>左侧</source>
        <translation>слева</translation>
    </message>
    <message numerus="yes">
        <location line="-2"/>
        <location line="+6"/>
        <source>%Ln 个项目</source>
        <translation>
            <numerusform>%Ln элемент</numerusform>
            <numerusform>%Ln элемента</numerusform>
            <numerusform>%Ln элементов</numerusform>
        </translation>
    </message>
    <message>
        <location line="-3"/>
        <source>右侧</source>
        <translation>справа</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>（从压缩包中删除）</source>
        <translation> (удаляется из архива)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>（移到废纸篓）</source>
        <translation> (перемещается в корзину)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除左侧：%@</source>
        <translation>Удалить слева: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除右侧：%@</source>
        <translation>Удалить справа: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>被替换的文件先移到废纸篓（压缩包中的由 7-Zip 替换）；删除在所有复制完成之后进行。</source>
        <translation>Заменяемые файлы сначала перемещаются в корзину (в архиве их заменяет 7-Zip); удаление выполняется после завершения всех копирований.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln 个项目不能同步（已标出原因），不会处理。</source>
        <translation>
            <numerusform>%Ln элемент нельзя синхронизировать (причина указана), он не будет обработан.</numerusform>
            <numerusform>%Ln элемента нельзя синхронизировать (причины указаны), они не будут обработаны.</numerusform>
            <numerusform>%Ln элементов нельзя синхронизировать (причины указаны), они не будут обработаны.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>没有要同步的项目。</source>
        <translation>Синхронизировать нечего.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>比较文件夹</source>
        <translation>Сравнение папок</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>左侧：%@</source>
        <translation>Слева: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>右侧：%@</source>
        <translation>Справа: %@</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>按名称</source>
        <translation>По имени</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按大小和修改时间</source>
        <translation>По размеру и дате</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按内容</source>
        <translation>По содержимому</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>包括子文件夹</source>
        <translation>Включая вложенные папки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>重新比较</source>
        <translation>Сравнить снова</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>停止</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>比较方式：</source>
        <translation>Сравнивать:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>显示：</source>
        <translation>Показывать:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>全部设为</source>
        <translation>Для всех</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>为当前显示的所有项目选择同一种操作。</source>
        <translation>Выбрать одно действие для всех показанных элементов.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>同步…</source>
        <translation>Синхронизировать…</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+14"/>
        <source>正在比较…</source>
        <translation>Идёт сравнение…</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%@ (%@)</source>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>比较已停止。</source>
        <translation>Сравнение остановлено.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>重新比较的结果：</source>
        <translation>Результат повторного сравнения:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>同步预览</source>
        <translation>Предпросмотр синхронизации</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>开始同步</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>正在同步…</source>
        <translation>Идёт синхронизация…</translation>
    </message>
</context>
<context>
    <name>CompareFlow</name>
    <message>
        <location filename="../src/operations/CompareFlow.cpp" line="+68"/>
        <source>%@：目标文件夹已不存在。</source>
        <translation>%@: папки назначения больше нет.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%@：比较之后目标位置出现了同名项目，没有替换。</source>
        <translation>%@: после сравнения там появился элемент с таким именем; он не заменён.</translation>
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
        <translation>Существующий объект не удалось переместить в корзину, поэтому он не заменён. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%@：%@（新内容在「%@」）</source>
        <translation>%@: %@ (новое содержимое находится в «%@»)</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+22"/>
        <source>比较文件夹</source>
        <translation>Сравнение папок</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>请先显示双栏：比较的是左右两栏显示的位置。</source>
        <translation>Сначала покажите обе панели: сравниваются места, открытые в левой и правой панелях.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>「%@」和「%@」是同一个位置，或一个在另一个之内，不能比较。</source>
        <translation>«%@» и «%@» — одно и то же место или одно находится внутри другого: сравнить их нельзя.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>同步</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>没有要同步的项目。</source>
        <translation>Синхронизировать нечего.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请稍候</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>Уже выполняется другая задача.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>同步未全部完成</source>
        <translation>Синхронизация не завершена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步已取消，之后的步骤都没有进行。</source>
        <translation>Синхронизация отменена; последующие шаги не выполнялись.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步未全部完成：出错的步骤之后（包括删除）都没有进行。</source>
        <translation>Синхронизация не завершена: после неудачного шага ничего не выполнялось (в том числе удаление).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步已完成。</source>
        <translation>Синхронизация завершена.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>正在清理</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>正在解压</source>
        <translation>Извлечение</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>正在复制</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>正在准备添加</source>
        <translation>Подготовка к добавлению</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>正在添加到压缩包</source>
        <translation>Добавление в архив</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在从压缩包删除</source>
        <translation>Удаление из архива</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>正在移到废纸篓</source>
        <translation>Перемещение в корзину</translation>
    </message>
</context>
<context>
    <name>Comparer</name>
    <message>
        <location filename="../src/operations/Comparison.cpp" line="+265"/>
        <source>名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>Имя не является допустимым текстом UTF-8: указать его путём нельзя.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>它不是普通文件、文件夹或符号链接。</source>
        <translation>Это не обычный файл, не папка и не символическая ссылка.</translation>
    </message>
    <message>
        <location line="+208"/>
        <location line="+156"/>
        <source>7-Zip 列出这个成员的名称与存储的不同（名称含有换行符，或以旧编码存储且首尾有空白），无法单独指明它。</source>
        <translation>7-Zip показывает имя этого элемента не так, как оно хранится (в нём есть перевод строки, или оно хранится в старой кодовой странице с пробелами в начале или в конце): указать его отдельно нельзя.</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>无法读取「%@」：%@</source>
        <translation>Не удаётся прочитать «%@»: %@</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>「%@」需要密码，请先在栏中打开它。</source>
        <translation>Для «%@» нужен пароль: сначала откройте его в панели.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无法列出「%@」的内容：%@</source>
        <translation>Не удаётся получить список содержимого «%@»: %@</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包中没有文件夹「%@」。</source>
        <translation>В архиве нет папки «%@».</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>仅在左侧</source>
        <translation>Только слева</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>仅在右侧</source>
        <translation>Только справа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧较新</source>
        <translation>Новее слева</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右侧较新</source>
        <translation>Новее справа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>不同</source>
        <translation>Различается</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>相同</source>
        <translation>Совпадает</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>只按名称比较：两侧都有的项目视为相同。</source>
        <translation>Сравнение только по имени: элементы, которые есть с обеих сторон, считаются совпадающими.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按大小和修改时间比较。</source>
        <translation>Сравнение по размеру и времени изменения.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>按内容比较：大小和 CRC32 校验和相同的文件视为相同，内容不同时再看修改时间。</source>
        <translation>Сравнение по содержимому: файлы с одинаковым размером и контрольной суммой CRC32 совпадают; если содержимое различается, решает время изменения.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>时间精确到秒。</source>
        <translation> Время сравнивается с точностью до секунды.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包的列表只给出分钟，时间相差不到一分钟视为相同。</source>
        <translation> В списке архива есть только минуты: время с разницей меньше минуты считается одинаковым.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>时间相差不超过 %n 秒视为相同：压缩包记录的时间只精确到 %n 秒。</source>
        <translation>
            <numerusform> Время с разницей не больше %n секунды считается одинаковым: архив хранит время с точностью лишь до %n секунды.</numerusform>
            <numerusform> Время с разницей не больше %n секунд считается одинаковым: архив хранит время с точностью лишь до %n секунд.</numerusform>
            <numerusform> Время с разницей не больше %n секунд считается одинаковым: архив хранит время с точностью лишь до %n секунд.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n 个项目无法读取，未能比较。</source>
        <translation>
            <numerusform>%n элемент не удалось прочитать и сравнить.</numerusform>
            <numerusform>%n элемента не удалось прочитать и сравнить.</numerusform>
            <numerusform>%n элементов не удалось прочитать и сравнить.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopPlatform</name>
    <message>
        <location filename="../src/platform/DesktopPlatform.cpp" line="+108"/>
        <source>没有安装应用「%@」。</source>
        <translation>Приложение «%@» не установлено.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法从「%@」的描述中得到可运行的命令。</source>
        <translation>Из описания «%@» не удаётся получить команду для запуска.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法启动「%@」。</source>
        <translation>Не удаётся запустить «%@».</translation>
    </message>
</context>
<context>
    <name>EditFlow</name>
    <message>
        <location filename="../src/operations/EditFlow.cpp" line="+33"/>
        <source>编辑</source>
        <translation>Правка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择要编辑的文件。</source>
        <translation>Сначала выберите файлы для правки.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+7"/>
        <source>无法编辑</source>
        <translation>Не удаётся открыть для правки</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>没有应用能打开「%@」这类文件（%@）。</source>
        <translation>Нет приложения, которое открывает файлы такого типа, как «%@» (%@).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%@」没有打开。</source>
        <translation>«%@» не открыт.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <location filename="../src/core/EngineProcess.cpp" line="+196"/>
        <source>无法启动 7zz。</source>
        <translation>Не удаётся запустить 7zz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>找不到 7zz：%@</source>
        <translation>7zz не найден: %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+26"/>
        <source>无法运行 7zz：%@</source>
        <translation>Не удаётся запустить 7zz: %@</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>「%@」不是普通文件（可能是命名管道或设备），7-Zip 不能读取它。</source>
        <translation>«%@» не является обычным файлом (возможно, это именованный канал или устройство); 7-Zip не может его прочитать.</translation>
    </message>
    <message>
        <source>此系统上不能以数据流方式读取压缩包。</source>
        <translation type="vanished">В этой системе архивы нельзя читать как поток.</translation>
    </message>
</context>
<context>
    <name>EngineErrors</name>
    <message>
        <location filename="../src/core/EngineErrors.cpp" line="+527"/>
        <source>「%1」的数据已损坏（校验和不符）。</source>
        <translation>Данные «%1» повреждены (контрольная сумма не совпадает).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据已损坏。</source>
        <translation>Данные «%1» повреждены.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」无法解开：密码不对，或数据已损坏。</source>
        <translation>Не удаётся расшифровать «%1»: неверный пароль или данные повреждены.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的密码不对。</source>
        <translation>Неверный пароль для «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开「%1」：密码不对，或压缩包已损坏。</source>
        <translation>Не удаётся открыть «%1»: неверный пароль или архив повреждён.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」使用了 7zz 不支持的压缩方法。</source>
        <translation>«%1» использует метод сжатия, который 7zz не поддерживает.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」使用了 7zz 不支持的功能。</source>
        <translation>«%1» использует возможность, которую 7zz не поддерживает.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的文件头已损坏。</source>
        <translation>Заголовки «%1» повреждены.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」不是压缩包，或者是 7zz 不认识的格式。</source>
        <translation>«%1» — не архив или архив в формате, который 7zz не знает.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」不是有效的 %2 压缩包。</source>
        <translation>«%1» — не корректный архив %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」已损坏，无法作为 %2 压缩包打开。</source>
        <translation>«%1» повреждён и не открывается как архив %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%1」所在的分卷不全：缺少后面的分卷，或某一卷不完整。</source>
        <translation>Тома «%1» неполны: нет одного из следующих томов или какой-то том обрезан.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%1」不完整：数据提前结束。</source>
        <translation>«%1» неполон: данные обрываются.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>缺少分卷「%1」。</source>
        <translation>Нет тома «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开分卷「%1」。</source>
        <translation>Не удаётся открыть том «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据不在这些分卷中：可能缺少分卷。</source>
        <translation>Данных «%1» нет в этих томах: возможно, не хватает тома.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」缺少开头的部分：它可能是分卷压缩包中后面的一卷。</source>
        <translation>Нет начала «%1»: возможно, это один из следующих томов многотомного архива.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法确认「%1」从哪里开始：前面可能缺少数据。</source>
        <translation>Не удаётся определить, где начинается «%1»: возможно, перед ним не хватает данных.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据之后还有多余的内容。</source>
        <translation>После конца «%1» есть лишние данные.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」中的压缩包前面还有其他数据。</source>
        <translation>Архиву в «%1» предшествуют другие данные.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>链接「%1」指向「%2」，会写到解压位置之外，已跳过。</source>
        <translation>Ссылка «%1» указывает на «%2» за пределами папки распаковки, поэтому она пропущена.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>链接「%1」（指向「%2」）要经由另一个链接写入，可能写到解压位置之外，已跳过。</source>
        <translation>Ссылка «%1» (на «%2») была бы записана через другую ссылку, возможно за пределами папки распаковки, поэтому она пропущена.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%1」是指向符号链接的硬链接，已跳过。</source>
        <translation>«%1» — жёсткая ссылка на символическую ссылку, пропущено.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法写入「%1」。</source>
        <translation>Не удаётся записать «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建文件夹「%1」。</source>
        <translation>Не удаётся создать папку «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建目标文件夹「%1」。</source>
        <translation>Не удаётся создать папку назначения «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法替换已有的「%1」。</source>
        <translation>Не удаётся заменить существующий «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建链接「%1」。</source>
        <translation>Не удаётся создать ссылку «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法设置「%1」的属性。</source>
        <translation>Не удаётся задать атрибуты «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法读取「%1」。</source>
        <translation>Не удаётся прочитать «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开「%1」。</source>
        <translation>Не удаётся открыть «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建文件「%1」。</source>
        <translation>Не удаётся создать файл «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法用新写好的压缩包替换「%1」。</source>
        <translation>Не удаётся заменить «%1» только что записанным архивом.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」是只读文件。</source>
        <translation>«%1» — файл только для чтения.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有与压缩包同名的文件夹。</source>
        <translation>Уже есть папка с именем архива.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>不能把压缩包加入它自己。</source>
        <translation>Нельзя добавить архив в него самого.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>要加入的项目中有多个名为「%1」的项目。</source>
        <translation>Несколько добавляемых элементов называются «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包中有多个名为「%1」的项目。</source>
        <translation>В архиве несколько элементов с именем «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」超过了这种格式 4 GB 的上限。</source>
        <translation>«%1» превышает предел этого формата в 4 ГБ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7zz 不能对「%1」这种压缩包执行这项操作。</source>
        <translation>7zz не может выполнить это действие с архивом такого типа, как «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7zz 不能修改分卷压缩包「%1」。</source>
        <translation>7zz не может изменить многотомный архив «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内存不足。</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解压「%1」需要的内存超过了允许的上限，已跳过。</source>
        <translation>Для распаковки «%1» нужно больше памяти, чем разрешено, поэтому он пропущен.</translation>
    </message>
</context>
<context>
    <name>EngineOutcome</name>
    <message>
        <location filename="../src/core/EngineOutcome.cpp" line="+131"/>
        <source>压缩包的数据之后还有多余的内容，已忽略。</source>
        <translation>После конца архива есть лишние данные; они пропущены.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>7zz 已被终止（信号 %1）</source>
        <translation>7zz был завершён (сигнал %1)</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>压缩包不完整：数据提前结束</source>
        <translation>Архив неполный: данные обрываются</translation>
    </message>
    <message>
        <source>测试发现错误</source>
        <translation type="vanished">При тестировании обнаружены ошибки</translation>
    </message>
    <message>
        <source>测试发现错误：%@</source>
        <translation type="vanished">При тестировании обнаружены ошибки: %@</translation>
    </message>
    <message>
        <source>测试通过</source>
        <translation type="vanished">Тест пройден</translation>
    </message>
    <message>
        <source>测试通过：%1，%2</source>
        <translation type="vanished">Тест пройден: %1, %2</translation>
    </message>
    <message numerus="yes">
        <location line="+242"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln архив</numerusform>
            <numerusform>%Ln архива</numerusform>
            <numerusform>%Ln архивов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln 个文件</source>
        <translation>
            <numerusform>%Ln файл</numerusform>
            <numerusform>%Ln файла</numerusform>
            <numerusform>%Ln файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>测试通过：%Ln 个文件</source>
        <translation type="vanished">
            <numerusform>Тест пройден: %Ln файл</numerusform>
            <numerusform>Тест пройден: %Ln файла</numerusform>
            <numerusform>Тест пройден: %Ln файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-192"/>
        <source>另有 %n 处问题，详见详细信息。</source>
        <translation>
            <numerusform>Ещё %n проблема — см. подробности.</numerusform>
            <numerusform>Ещё %n проблемы — см. подробности.</numerusform>
            <numerusform>Ещё %n проблем — см. подробности.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>无法启动 7zz。</source>
        <translation>Не удаётся запустить 7zz.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>7zz 报告了错误。</source>
        <translation>7zz сообщил об ошибке.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>压缩包有错误。</source>
        <translation>В архиве есть ошибки.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包有错误：%@</source>
        <translation>В архиве есть ошибки: %@</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>压缩包没有错误。</source>
        <translation>В архиве нет ошибок.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1都没有错误：%2。</source>
        <translation>%1 — ошибок нет: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>压缩包没有错误：%Ln 个文件。</source>
        <translation>
            <numerusform>В архиве нет ошибок: %Ln файл.</numerusform>
            <numerusform>В архиве нет ошибок: %Ln файла.</numerusform>
            <numerusform>В архиве нет ошибок: %Ln файлов.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>警告：%@</source>
        <translation>Предупреждение: %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7zz 的报告：</source>
        <translation>Отчёт 7zz:</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>解压出错</source>
        <translation>Ошибка извлечения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩出错</source>
        <translation>Ошибка сжатия</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名失败</source>
        <translation>Не удалось переименовать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除失败</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>密码错误</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入正确的密码后重试。</source>
        <translation>Введите правильный пароль и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <location filename="../src/panes/Entry.cpp" line="+97"/>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>否</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>EntryModel</name>
    <message>
        <location filename="../src/ui/EntryModel.cpp" line="+40"/>
        <source>名称</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大小</source>
        <translation>Размер</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩后大小</source>
        <translation>Сжатый размер</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>修改时间</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>创建时间</source>
        <translation>Создан</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>属性</source>
        <translation>Атрибуты</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>方法</source>
        <translation>Метод</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>加密</source>
        <translation>Зашифрован</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>注释</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>所在文件夹</source>
        <translation>Папка</translation>
    </message>
</context>
<context>
    <name>ExtractConflicts</name>
    <message>
        <location filename="../src/operations/ExtractConflicts.cpp" line="+293"/>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全是</source>
        <translation>Да для всех</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全否</source>
        <translation>Нет для всех</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名</source>
        <translation>Переименовать автоматически</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全部自动重命名</source>
        <translation>Переименовать все автоматически</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>目标文件夹已包含同名文件：
%@</source>
        <translation>В папке назначения уже есть файл с таким именем:
%@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是否用压缩包中的文件替换已有文件？</source>
        <translation>Заменить существующий файл файлом из архива?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>确认文件替换</source>
        <translation>Подтверждение замены файла</translation>
    </message>
</context>
<context>
    <name>ExtractDialog</name>
    <message>
        <location filename="../src/ui/ExtractDialog.cpp" line="+52"/>
        <location line="+8"/>
        <source>解压：%@</source>
        <translation>Извлечь: %@</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+162"/>
        <source>解压到：</source>
        <translation>Извлечь в:</translation>
    </message>
    <message>
        <location line="-148"/>
        <source>「*」会替换成各压缩包的名称</source>
        <translation>«*» заменяется именем каждого архива</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在检查目标文件夹…</source>
        <translation>Проверка папки назначения…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>路径模式：</source>
        <translation>Режим путей:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消除重复的根文件夹</source>
        <translation>Убрать дублирующуюся корневую папку</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>覆盖方式：</source>
        <translation>Режим перезаписи:</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>只解压选中的 %Ln 个项目</source>
        <translation>
            <numerusform>Извлечь только %Ln выбранный объект</numerusform>
            <numerusform>Извлечь только %Ln выбранных объекта</numerusform>
            <numerusform>Извлечь только %Ln выбранных объектов</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>密码</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>显示密码</source>
        <translation>Показать пароль</translation>
    </message>
</context>
<context>
    <name>ExtractFlow</name>
    <message>
        <location filename="../src/operations/ExtractFlow.cpp" line="+209"/>
        <source>密码错误</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入正确的密码后重试。</source>
        <translation>Введите правильный пароль и повторите попытку.</translation>
    </message>
    <message>
        <location line="+88"/>
        <location line="+398"/>
        <source>解压失败</source>
        <translation>Не удалось извлечь</translation>
    </message>
    <message>
        <location line="-385"/>
        <location line="+400"/>
        <source>正在解压 %@</source>
        <translation>Извлечение %@</translation>
    </message>
    <message>
        <location line="-317"/>
        <source>这些项目已解压，但未能放到「%@」中：
%@</source>
        <translation>Эти объекты извлечены, но их не удалось поместить в «%@»:
%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>它们留在「%@」中。</source>
        <translation>Они оставлены в «%@».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解压未全部完成</source>
        <translation>Извлечение выполнено не полностью</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>解压</source>
        <translation>Извлечение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包。</source>
        <translation>Сначала выберите архив.</translation>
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
        <translation>Распаковано, но есть предупреждения</translation>
    </message>
</context>
<context>
    <name>ExtractOptions</name>
    <message>
        <location filename="../src/options/ExtractOptions.cpp" line="+10"/>
        <source>提示覆盖</source>
        <translation>Спрашивать перед перезаписью</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>直接覆盖</source>
        <translation>Перезаписывать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>跳过已有文件</source>
        <translation>Пропускать существующие файлы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名新文件</source>
        <translation>Переименовывать извлекаемые файлы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名已有文件</source>
        <translation>Переименовывать существующие файлы</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>完整路径</source>
        <translation>Полные пути</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无路径</source>
        <translation>Без путей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>绝对路径</source>
        <translation>Абсолютные пути</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>从当前文件夹起的路径</source>
        <translation>Пути от текущей папки</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln архив</numerusform>
            <numerusform>%Ln архива</numerusform>
            <numerusform>%Ln архивов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtractSafety</name>
    <message numerus="yes">
        <location filename="../src/operations/ExtractSafety.cpp" line="+27"/>
        <source>……以及另外 %Ln 项</source>
        <translation>
            <numerusform>…и ещё %Ln объект</numerusform>
            <numerusform>…и ещё %Ln объекта</numerusform>
            <numerusform>…и ещё %Ln объектов</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>写到所选文件夹之外</source>
        <translation>Запись за пределы выбранной папки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>以下项目将写到所选文件夹之外：
%@</source>
        <translation>Эти объекты будут записаны за пределы выбранной папки:
%@</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>仍然解压</source>
        <translation>Всё равно распаковать</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>以下链接指向目标文件夹之外，未解压：
%@</source>
        <translation>Эти ссылки указывают за пределы папки назначения и не были распакованы:
%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>以下项目的路径经过压缩包中的链接，未解压：
%@</source>
        <translation>Путь к этим объектам проходит через ссылку в архиве; они не были распакованы:
%@</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>部分项目未解压</source>
        <translation>Некоторые объекты не распакованы</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <location filename="../src/operations/FileOps.cpp" line="+101"/>
        <source>普通文件</source>
        <translation>обычный файл</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件夹</source>
        <translation>папка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>符号链接</source>
        <translation>символическая ссылка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>命名管道</source>
        <translation>именованный канал</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>设备文件</source>
        <translation>устройство</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>套接字</source>
        <translation>сокет</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」是%@。</source>
        <translation>«%@» — %@.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>只能复制普通文件、文件夹和符号链接。</source>
        <translation> Копировать можно только обычные файлы, папки и символические ссылки.</translation>
    </message>
    <message>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="-768"/>
        <location filename="../src/operations/FileOps.cpp" line="+5"/>
        <source>已取消。</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <location filename="../src/operations/FileOps.cpp" line="+113"/>
        <source>「%@」：%@</source>
        <translation>«%@»: %@</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>目标文件夹在它自己之内。</source>
        <translation>Папка назначения находится внутри самой исходной папки.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>「%@」是失效的符号链接。</source>
        <translation>«%@» — неработающая символическая ссылка.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%@」不存在。</source>
        <translation>«%@» не существует.</translation>
    </message>
</context>
<context>
    <name>FileSource</name>
    <message>
        <location filename="../src/core/ViewDocument.cpp" line="+48"/>
        <source>这不是普通文件（可能是文件夹、命名管道或设备），不能查看。</source>
        <translation>Это не обычный файл (возможно, папка, именованный канал или устройство); его нельзя просмотреть.</translation>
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
        <translation>«%@» не является обычным файлом.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>只能读取普通文件。</source>
        <translation> Читать можно только обычные файлы.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>不会写入它。</source>
        <translation> Запись в этот объект не производится.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>已取消。</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <location line="+137"/>
        <location line="+67"/>
        <source>无法创建文件夹「%@」。</source>
        <translation>Не удалось создать папку «%@».</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>没有找到分卷，没有合并任何内容。</source>
        <translation>Части не найдены; ничего не объединено.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>不会通过它写入。</source>
        <translation> Запись через неё не производится.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>只能覆盖普通文件。</source>
        <translation> Заменить можно только обычный файл.</translation>
    </message>
</context>
<context>
    <name>FolderAccess</name>
    <message>
        <location filename="../src/operations/FolderAccess.cpp" line="+87"/>
        <source>Ondrale 需要访问「%@」才能继续。请点「授权访问」（选择上层文件夹，例如个人文件夹，可一次授权全部）。</source>
        <translation>Ondrale нужен доступ к «%@», чтобы продолжить. Нажмите «Предоставить доступ» (выберите папку уровнем выше, например домашнюю, чтобы разрешить доступ ко всему сразу).</translation>
    </message>
</context>
<context>
    <name>FunctionKeyBar</name>
    <message>
        <location filename="../src/ui/FunctionKeyBar.cpp" line="+22"/>
        <source>查看</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑</source>
        <translation>Правка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件夹</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ItemsFlow</name>
    <message>
        <location filename="../src/operations/ItemsFlow.cpp" line="-206"/>
        <source>名称不能为空。</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能是“.”或“..”。</source>
        <translation>Имя не может быть «.» или «..».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能包含“/”。</source>
        <translation>Имя не может содержать «/».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能包含空字符。</source>
        <translation>Имя не может содержать нулевой символ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包里的名称不能包含换行符或无法识别的字符：7zz 会把它们显示成别的字符。</source>
        <translation>Имя внутри архива не может содержать перевод строки или нечитаемые символы: 7zz показывает их как другие символы.</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+8"/>
        <source>重命名</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新名称：</source>
        <translation>Новое имя:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <location line="+21"/>
        <location line="+21"/>
        <location line="+19"/>
        <source>重命名失败</source>
        <translation>Не удалось переименовать</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>此文件夹中已有名为「%@」的项目。</source>
        <translation>В этой папке уже есть объект с именем «%@».</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>压缩包中有多个名为「%@」的项目，7zz 无法只改其中一个。压缩包没有改变。</source>
        <translation>В архиве несколько объектов с именем «%@», и 7zz не может переименовать только один из них. Архив не изменён.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在重命名</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>7zz 没有找到「%@」，压缩包里没有改名。</source>
        <translation>7zz не нашёл «%@»; в архиве ничего не переименовано.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>新建文件夹</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>新建文件</source>
        <translation>Новый файл</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>名称：</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新建文本文档.txt</source>
        <translation>Новый текстовый документ.txt</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+15"/>
        <source>已存在</source>
        <translation>Уже существует</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+15"/>
        <location line="+16"/>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+15"/>
        <source>确认删除</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message numerus="yes">
        <location line="-15"/>
        <source>将 %Ln 个项目移到废纸篓？</source>
        <translation>
            <numerusform>Переместить %Ln объект в корзину?</numerusform>
            <numerusform>Переместить %Ln объекта в корзину?</numerusform>
            <numerusform>Переместить %Ln объектов в корзину?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>从压缩包中删除 %Ln 个项目？此操作不可撤销。</source>
        <translation>
            <numerusform>Удалить %Ln объект из архива? Это действие нельзя отменить.</numerusform>
            <numerusform>Удалить %Ln объекта из архива? Это действие нельзя отменить.</numerusform>
            <numerusform>Удалить %Ln объектов из архива? Это действие нельзя отменить.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+32"/>
        <source>正在删除</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>确认永久删除</source>
        <translation>Подтверждение окончательного удаления</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>永久删除 %Ln 个项目？它们不会移到废纸篓，此操作不可撤销。</source>
        <translation>
            <numerusform>Окончательно удалить %Ln объект? Он не будет перемещён в корзину, и это действие нельзя отменить.</numerusform>
            <numerusform>Окончательно удалить %Ln объекта? Они не будут перемещены в корзину, и это действие нельзя отменить.</numerusform>
            <numerusform>Окончательно удалить %Ln объектов? Они не будут перемещены в корзину, и это действие нельзя отменить.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>永久删除</source>
        <translation>Удалить окончательно</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>未能全部删除</source>
        <translation>Удалено не всё</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些项目没有删除或没有删完：</source>
        <translation>Эти объекты не удалены или удалены не полностью:</translation>
    </message>
</context>
<context>
    <name>JobView</name>
    <message>
        <location filename="../src/ui/JobView.cpp" line="+25"/>
        <source>正在计算…</source>
        <translation>Вычисление…</translation>
    </message>
</context>
<context>
    <name>KeyCommand</name>
    <message>
        <location filename="../src/operations/KeyCommand.cpp" line="+35"/>
        <source>打开所选项目</source>
        <translation>Открыть выбранные объекты</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示属性</source>
        <translation>Показать свойства</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在压缩包内浏览</source>
        <translation>Просмотр содержимого архива</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用默认应用打开</source>
        <translation>Открыть в приложении по умолчанию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重命名</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用编辑器打开</source>
        <translation>Открыть в редакторе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制（到另一栏）</source>
        <translation>Копировать (в другую панель)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动（到另一栏）</source>
        <translation>Переместить (в другую панель)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件夹</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示或隐藏双栏</source>
        <translation>Показать или скрыть вторую панель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>切换到另一栏</source>
        <translation>Перейти в другую панель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上层文件夹</source>
        <translation>Родительская папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location line="+1"/>
        <source>移到废纸篓</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+1"/>
        <source>永久删除</source>
        <translation>Удалить окончательно</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>选择或取消选择当前项目，移到下一项</source>
        <translation>Выделить текущий объект или снять выделение, перейти к следующему</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>当前项目的菜单</source>
        <translation>Меню текущего объекта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>筛选显示的项目</source>
        <translation>Фильтровать показанные элементы</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>清除筛选，停止搜索或读取</source>
        <translation>Сбросить фильтр, остановить поиск или чтение</translation>
    </message>
    <message>
        <source>清除筛选，停止搜索</source>
        <translation type="vanished">Сбросить фильтр, остановить поиск</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件夹历史</source>
        <translation>История папок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前往收藏位置 1–9</source>
        <translation>Перейти к избранному 1–9</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>把当前位置存为收藏位置 1–9</source>
        <translation>Сохранить это место в избранное 1–9</translation>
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
        <translation>Фоновая задача</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>后台任务仍在进行。要停止并退出吗？</source>
        <translation>Фоновая задача ещё выполняется. Остановить её и выйти?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>停止并退出</source>
        <translation>Остановить и выйти</translation>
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
        <translation>Не удалось извлечь</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>正在解压 %@</source>
        <translation>Извлечение %@</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+48"/>
        <source>解压未全部完成</source>
        <translation>Извлечение выполнено не полностью</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法打开</source>
        <translation>Не удаётся открыть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7zz 没有把「%@」解压成文件。</source>
        <translation>7zz не извлёк «%@» как файл.</translation>
    </message>
</context>
<context>
    <name>MemberStream</name>
    <message>
        <location filename="../src/core/MemberStream.cpp" line="+102"/>
        <source>无法读取「%@」：密码错误，或需要密码。</source>
        <translation>Не удаётся прочитать «%@»: неверный пароль или нужен пароль.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>7zz 在压缩包中找不到「%@」。</source>
        <translation>7zz не находит «%@» в архиве.</translation>
    </message>
</context>
<context>
    <name>NameDecoding</name>
    <message>
        <location filename="../src/core/NameDecoding.cpp" line="+234"/>
        <source>自动</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GBK（简体中文）</source>
        <translation>GBK (упрощённый китайский)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Big5（繁体中文）</source>
        <translation>Big5 (традиционный китайский)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shift-JIS（日文）</source>
        <translation>Shift-JIS (японский)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CP949（韩文）</source>
        <translation>CP949 (корейский)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CP866（俄文）</source>
        <translation>CP866 (русский)</translation>
    </message>
</context>
<context>
    <name>OpenArchiveDialog</name>
    <message>
        <location filename="../src/ui/OpenArchiveDialog.cpp" line="+9"/>
        <source>打开压缩包…</source>
        <translation>Открыть архив…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>压缩包</source>
        <translation>Архивы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所有文件</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>OptionsView</name>
    <message>
        <location filename="../src/ui/OptionsView.cpp" line="+59"/>
        <source>系统</source>
        <translation>Система</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale</source>
        <translation>Ondrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件管理器</source>
        <translation>Файловый менеджер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件夹</source>
        <translation>Папки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>显示「..」项</source>
        <translation>Показывать элемент «..»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示隐藏文件</source>
        <translation>Показывать скрытые файлы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>整行选择</source>
        <translation>Выделять строку целиком</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>显示网格线</source>
        <translation>Показывать линии сетки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>双栏时在下方显示功能键（F4–F8）</source>
        <translation>Показывать функциональные клавиши (F4–F8) внизу при двух панелях</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>（macOS 表格始终整行选择）</source>
        <translation>(В таблицах всегда выделяется строка целиком)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>在桌面的文件管理器中显示解压结果</source>
        <translation>Показывать извлечённые файлы в файловом менеджере рабочего стола</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>不勾选时，解压好的文件夹显示在 Ondrale 的另一栏中。</source>
        <translation>Если не отмечено, извлечённая папка показывается в другой панели Ondrale.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>系统临时文件夹</source>
        <translation>Системная временная папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>指定位置</source>
        <translation>Указанное место</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>工作文件夹：</source>
        <translation>Рабочая папка:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>用于从压缩包中拖出或打开文件时的临时解压。</source>
        <translation>Используется для временного извлечения, когда файлы перетаскиваются из архива или открываются из него.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>选择工作文件夹</source>
        <translation>Выбор рабочей папки</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>跟随系统</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>语言：</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>更改语言后需要重新启动应用。</source>
        <translation>Для смены языка нужно перезапустить приложение.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>需要重新启动</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新的语言将在重新启动后生效。现在重新启动吗？</source>
        <translation>Новый язык вступит в силу после перезапуска. Перезапустить сейчас?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>立即重新启动</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>设置</source>
        <translation>Параметры</translation>
    </message>
</context>
<context>
    <name>PaneMenu</name>
    <message>
        <location filename="../src/ui/PaneMenu.cpp" line="+22"/>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在内部打开</source>
        <translation>Открыть внутри</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在外部打开</source>
        <translation>Открыть снаружи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑</source>
        <translation>Правка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解压…</source>
        <translation>Извлечь…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>测试</source>
        <translation>Тестировать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>添加到压缩包…</source>
        <translation>Добавить в архив…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到…</source>
        <translation>Копировать в…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动到…</source>
        <translation>Переместить в…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>永久删除…</source>
        <translation>Удалить окончательно…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>*（全部）</source>
        <translation>* (все)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>属性</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>解压到同名文件夹</source>
        <translation>Извлечь в папку с тем же именем</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压到「%@」</source>
        <translation>Извлечь в «%@»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压到各自的文件夹</source>
        <translation>Извлечь каждый в свою папку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解压到此处</source>
        <translation>Извлечь сюда</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>文件名编码</source>
        <translation>Кодировка имён файлов</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>自动（%@）</source>
        <translation>Автоматически (%@)</translation>
    </message>
</context>
<context>
    <name>PaneView</name>
    <message>
        <location filename="../src/ui/PaneView.cpp" line="+265"/>
        <source>没有匹配的项目</source>
        <translation>Нет подходящих элементов</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件夹不存在</source>
        <translation>Эта папка не существует</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有权限读取此文件夹</source>
        <translation>Нет прав на чтение этой папки</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <location filename="../src/panes/Panel.cpp" line="+200"/>
        <location line="+879"/>
        <source>路径不存在</source>
        <translation>Путь не существует</translation>
    </message>
    <message>
        <location line="-878"/>
        <source>「%@」不存在，显示的是「%@」。</source>
        <translation>«%@» не существует. Вместо него показано «%@».</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>从第一卷「%@」打开</source>
        <translation>Открыто с первого тома «%@»</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>无法作为压缩包打开</source>
        <translation>Не удаётся открыть как архив</translation>
    </message>
    <message>
        <location line="-140"/>
        <location line="+402"/>
        <location line="+16"/>
        <source>无法打开</source>
        <translation>Не удаётся открыть</translation>
    </message>
    <message>
        <location line="-417"/>
        <location line="+418"/>
        <source>「%@」不是普通文件，不能作为压缩包打开。</source>
        <translation>«%@» не является обычным файлом и не может быть открыт как архив.</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>压缩包还在读取中</source>
        <translation>Архив ещё читается</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%@」还没有读完，读完之后才能处理其中的项目。按 Esc 可以停止读取。</source>
        <translation>«%@» ещё не прочитан до конца; с его элементами можно будет работать после этого. Нажмите Esc, чтобы остановить чтение.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>「%@」的名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>Имя «%@» не является корректным текстом UTF-8, поэтому к нему нельзя обратиться по пути.</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <location filename="../src/ui/ProgressPanel.cpp" line="+56"/>
        <source>后台</source>
        <translation>В фоне</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+154"/>
        <source>暂停</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <location line="-153"/>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>已用时间：</source>
        <translation>Прошло:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>总大小：</source>
        <translation>Общий размер:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>剩余时间：</source>
        <translation>Осталось:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>速度：</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件：</source>
        <translation>Файлы:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已处理：</source>
        <translation>Обработано:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩率：</source>
        <translation>Степень сжатия:</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>（已暂停）</source>
        <translation> (приостановлено)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>继续</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>QtQuestions</name>
    <message>
        <location filename="../src/ui/QtQuestions.cpp" line="+95"/>
        <location line="+14"/>
        <source>详细信息</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>隐藏详细信息</source>
        <translation>Скрыть подробности</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <location line="+22"/>
        <location line="+108"/>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>授权访问</source>
        <translation>Предоставить доступ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>选择</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+72"/>
        <source>搜索</source>
        <translation>Найти</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>在此文件夹及其所有子文件夹中查找。</source>
        <translation>Поиск в этой папке и во всех вложенных.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在压缩包的此文件夹及其所有子文件夹中查找。</source>
        <translation>Поиск в этой папке архива и во всех вложенных.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>名称中的文字，或 *.txt 之类的通配符</source>
        <translation>Текст в имени или шаблон, например *.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名称(&amp;N)：</source>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+24"/>
        <source>不限</source>
        <translation>Любой</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>大小(&amp;S)：</source>
        <translation>&amp;Размер:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>修改日期(&amp;M)：</source>
        <translation>&amp;Изменён:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>同时搜索压缩包内的项目(&amp;A)</source>
        <translation>Искать также внутри &amp;архивов</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <location filename="../src/core/Questions.cpp" line="+9"/>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+15"/>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>「%@」已加密</source>
        <translation>«%@» зашифрован</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>输入密码</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>输入的密码不能打开「%@」。</source>
        <translation>Пароль не подходит для «%@».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>密码错误</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>重试</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <location filename="../src/ui/RenameDialog.cpp" line="+69"/>
        <source>原名称</source>
        <translation>Прежнее имя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新名称</source>
        <translation>Новое имя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>问题</source>
        <translation>Проблема</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>批量重命名</source>
        <translation>Групповое переименование</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>[N] 名称（不含扩展名）&#x3000;[E] 扩展名&#x3000;[N2-5] 名称的第 2 到第 5 个字符&#x3000;[C] 计数器&#x3000;[C:3] 三位数的计数器
[Y] 年&#x3000;[M] 月&#x3000;[D] 日&#x3000;[h] 时&#x3000;[m] 分&#x3000;[s] 秒（修改时间）&#x3000;[[ 表示字符「[」</source>
        <translation>[N] имя (без расширения)   [E] расширение   [N2-5] символы имени со 2-го по 5-й   [C] счётчик   [C:3] трёхзначный счётчик
[Y] год   [M] месяц   [D] день   [h] час   [m] минута   [s] секунда (время изменения)   [[ означает символ «[»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>名称模式：</source>
        <translation>Шаблон имени:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>[N] 名称</source>
        <translation>[N] Имя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[E] 扩展名</source>
        <translation>[E] Расширение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[C] 计数器</source>
        <translation>[C] Счётчик</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日期</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>时间</source>
        <translation>Время</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>起始：</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>步长：</source>
        <translation>Шаг:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>位数：</source>
        <translation>Разрядность:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>计数器：</source>
        <translation>Счётчик:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>正则表达式</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换文本中的 \1 到 \9 代表括号捕获的内容。</source>
        <translation>В тексте замены \1–\9 обозначают то, что захвачено скобками.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换为：</source>
        <translation>Заменить на:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>查找：</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>不变</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>小写</source>
        <translation>строчные</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>大写</source>
        <translation>ПРОПИСНЫЕ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>每个词首字母大写</source>
        <translation>Каждое слово с прописной</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大小写：</source>
        <translation>Регистр:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重命名</source>
        <translation>Переименовать</translation>
    </message>
    <message numerus="yes">
        <location line="+60"/>
        <source>%Ln 个项目将重命名。</source>
        <translation>
            <numerusform>Будет переименован %Ln объект.</numerusform>
            <numerusform>Будут переименованы %Ln объекта.</numerusform>
            <numerusform>Будут переименованы %Ln объектов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln 个项目有问题（已标出），解决之前不能重命名。</source>
        <translation>
            <numerusform> У %Ln объекта есть проблема (он отмечен); пока она не решена, переименовать ничего нельзя.</numerusform>
            <numerusform> У %Ln объектов есть проблемы (они отмечены); пока они не решены, переименовать ничего нельзя.</numerusform>
            <numerusform> У %Ln объектов есть проблемы (они отмечены); пока они не решены, переименовать ничего нельзя.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameFlow</name>
    <message numerus="yes">
        <location filename="../src/operations/RenameFlow.cpp" line="+105"/>
        <source>……等 %Ln 个</source>
        <translation>
            <numerusform>… (всего %Ln)</numerusform>
            <numerusform>… (всего %Ln)</numerusform>
            <numerusform>… (всего %Ln)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>批量重命名</source>
        <translation>Групповое переименование</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>请先选择要重命名的项目。</source>
        <translation>Сначала выберите объекты для переименования.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>搜索结果中的项目可能位于不同的文件夹，不能一起重命名。请在它们所在的文件夹中重命名。</source>
        <translation>Объекты в результатах поиска могут находиться в разных папках, и их нельзя переименовать вместе. Переименуйте их в тех папках, где они находятся.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>压缩包中有多个成员与这些项目同名，7zz 无法只改其中一个，已略过：</source>
        <translation>В архиве несколько элементов с теми же именами, что и у этих объектов, и 7zz не может переименовать только один из них. Они пропущены:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>新名称与原名称相同，没有需要重命名的项目。</source>
        <translation>Новые имена совпадают с прежними; переименовывать нечего.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」→「%@」：%@</source>
        <translation>«%@» → «%@»: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>这些项目无法重命名，没有改动任何项目：</source>
        <translation>Эти объекты нельзя переименовать; ничего не изменено:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法重命名</source>
        <translation>Не удаётся переименовать</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>正在撤销重命名</source>
        <translation>Отмена переименования</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+90"/>
        <source>正在重命名</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>%@ → %@</source>
        <translation>%@ → %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%@」没有改名为「%@」：%@</source>
        <translation>«%@» не переименован в «%@»: %@</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>已重命名 %Ln 个项目。</source>
        <translation>
            <numerusform>Переименован %Ln объект.</numerusform>
            <numerusform>Переименовано %Ln объекта.</numerusform>
            <numerusform>Переименовано %Ln объектов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln 个项目保留原名。</source>
        <translation>
            <numerusform> %Ln объект сохранил прежнее имя.</numerusform>
            <numerusform> %Ln объекта сохранили прежние имена.</numerusform>
            <numerusform> %Ln объектов сохранили прежние имена.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已重命名：</source>
        <translation>Переименованы:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保留原名：</source>
        <translation>Сохранили прежние имена:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%@」没能改回原名，现在名为「%@」。</source>
        <translation>Не удалось вернуть «%@» прежнее имя; теперь он называется «%@».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名已取消</source>
        <translation>Переименование отменено</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+59"/>
        <source>重命名失败</source>
        <translation>Не удалось переименовать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7zz 没有给这些项目改名：</source>
        <translation>7zz не переименовал эти объекты:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>撤销上次重命名</source>
        <translation>Отмена последнего переименования</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有可以撤销的重命名。</source>
        <translation>Нет переименования, которое можно отменить.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>「%@」已不在，或已换成另一个项目</source>
        <translation>«%@» больше нет, или его заменил другой объект</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有另一个项目名为「%@」</source>
        <translation>Уже есть другой объект с именем «%@»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」在上次重命名之后有了改动，无法撤销：</source>
        <translation>Папка «%@» изменилась после последнего переименования, поэтому его нельзя отменить:</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>把「%@」中 %Ln 个项目改回原来的名称？</source>
        <translation>
            <numerusform>Вернуть прежнее имя %Ln объекту в «%@»?</numerusform>
            <numerusform>Вернуть прежние имена %Ln объектам в «%@»?</numerusform>
            <numerusform>Вернуть прежние имена %Ln объектам в «%@»?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>RenamePlan</name>
    <message>
        <location filename="../src/operations/RenamePlan.cpp" line="+88"/>
        <source>模式中的「[」没有对应的「]」；字面的「[」请写作「[[」。</source>
        <translation>Для «[» в шаблоне нет парной «]»; чтобы вставить сам символ «[», напишите «[[».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>无法识别占位符「[%@]」。</source>
        <translation>Неизвестный заполнитель «[%@]».</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>正则表达式有误：%@</source>
        <translation>Ошибка в регулярном выражении: %@</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>此项目没有修改时间。</source>
        <translation>У этого объекта нет времени изменения.</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>名称超过 255 字节。</source>
        <translation>Имя длиннее 255 байт.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称首尾有空格：选中的项目里有按代码页存储的名称，7zz 无法在同一次改名中接受它。</source>
        <translation>Имя начинается или заканчивается пробелом: среди выбранных объектов есть имена, хранящиеся в кодовой странице, и 7zz не может принять такое имя при том же переименовании.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>与另一个选中项目的新名称相同。</source>
        <translation>Совпадает с новым именем другого выбранного объекта.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹中已有同名的项目。</source>
        <translation>В папке уже есть объект с таким именем.</translation>
    </message>
</context>
<context>
    <name>ReplaceVersions</name>
    <message>
        <location filename="../src/operations/ReplaceVersions.cpp" line="+25"/>
        <source>文件夹</source>
        <translation>Папка</translation>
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
        <translation>Существующий файл</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>压缩包中的文件</source>
        <translation>Файл в архиве</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>新文件</source>
        <translation>Новый файл</translation>
    </message>
</context>
<context>
    <name>ReportsFlow</name>
    <message>
        <location filename="../src/operations/ReportsFlow.cpp" line="+53"/>
        <source>只能计算普通文件的校验和。</source>
        <translation> Контрольные суммы можно вычислять только для обычных файлов.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>无法读取压缩包的内容：%@</source>
        <translation>Не удаётся прочитать содержимое архива: %@</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>测试</source>
        <translation>Тестирование</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包。</source>
        <translation>Сначала выберите архив.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>%Ln архив</numerusform>
            <numerusform>%Ln архива</numerusform>
            <numerusform>%Ln архивов</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在测试 %@</source>
        <translation>Тестирование %@</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>测试完成：没有发现错误</source>
        <translation>Тест завершён: ошибок не найдено</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>测试发现错误</source>
        <translation>При тестировании обнаружены ошибки</translation>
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
        <translation>Сначала выберите файлы.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>「%@」的名称含有换行符或无法识别的字符，7zz 会把它报告成别的名称。</source>
        <translation>Имя «%@» содержит перевод строки или нечитаемые символы; 7zz сообщил бы о нём под другим именем.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>校验和 %@</source>
        <translation>Контрольные суммы %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部</source>
        <translation>все</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>压缩包：%@
</source>
        <translation>Архив: %@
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
        <translation>Имя: %@
Путь: %@
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>大小：%@（%@）
</source>
        <translation>Размер: %@ (%@)
</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>压缩后大小：%@
</source>
        <translation>Сжатый размер: %@
</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>修改时间：%@
创建时间：%@
属性：%@
</source>
        <translation>Изменён: %@
Создан: %@
Атрибуты: %@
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
        <translation>Метод: %@
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>加密：%@
</source>
        <translation>Зашифрован: %@
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注释：%@
</source>
        <translation>Комментарий: %@
</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>项目：%@（文件夹 %@，文件 %@）
大小：%@（%@）
</source>
        <translation>Объектов: %@ (папок: %@, файлов: %@)
Размер: %@ (%@)
</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+11"/>
        <source>属性</source>
        <translation>Свойства</translation>
    </message>
</context>
<context>
    <name>RowReach</name>
    <message>
        <location filename="../src/operations/RowReach.cpp" line="+120"/>
        <location line="+7"/>
        <source>无法处理这些项目</source>
        <translation>Некоторые объекты невозможно обработать</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>这些项目的名称不是有效的 UTF-8 文本，无法用路径指明它们，已略过：
%@</source>
        <translation>Имена этих объектов не являются корректным текстом UTF-8, поэтому к ним нельзя обратиться по пути. Они пропущены:
%@</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>这些项目位于压缩包内，请先打开压缩包，已略过：
%@</source>
        <translation>Эти элементы находятся внутри архивов; сначала откройте архив. Пропущены:
%@</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法单独解压</source>
        <translation>Невозможно извлечь отдельно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包中这些成员的名称含有换行符，或以旧编码存储且首尾有空白，7-Zip 无法单独指明它们，已略过：
%@

解压整个压缩包时会包括它们。</source>
        <translation>Имена этих элементов архива содержат перевод строки или хранятся в устаревшей кодировке с пробелами в начале или в конце, поэтому 7-Zip не может указать их по отдельности. Они пропущены:
%@

При извлечении всего архива они будут включены.</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <location filename="../src/core/Runner.cpp" line="+67"/>
        <source>请稍候</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>Уже выполняется другая задача.</translation>
    </message>
</context>
<context>
    <name>SaveBack</name>
    <message>
        <source>「%@」在另一个压缩包里，改动不能直接写回。</source>
        <translation type="vanished">«%@» находится внутри другого архива; изменения нельзя записать обратно напрямую.</translation>
    </message>
    <message>
        <source>「%@」是压缩的 tar 包，不能直接更新其中的文件。</source>
        <translation type="vanished">«%@» — сжатый tar-архив; файлы в нём нельзя обновить напрямую.</translation>
    </message>
    <message>
        <location filename="../src/operations/SaveBack.cpp" line="+360"/>
        <source>「%@」是分卷压缩包，不能更新。</source>
        <translation>«%@» — многотомный архив, его нельзя обновить.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7zz 不能更新 %@ 格式的压缩包。</source>
        <translation>7zz не может обновлять архивы формата %@.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩包「%@」已不在原处。</source>
        <translation>Архива «%@» больше нет на прежнем месте.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>压缩包「%@」不能写入：%@。</source>
        <translation>Не удаётся записать архив «%@»: %@.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>「%@」已修改，但没有放回压缩包「%@」。</source>
        <translation>«%@» изменён, но не возвращён в архив «%@».</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+257"/>
        <location line="+84"/>
        <source>修改后的文件在：</source>
        <translation>Изменённый файл находится здесь:</translation>
    </message>
    <message>
        <location line="-332"/>
        <location line="+5"/>
        <source>更新压缩包</source>
        <translation>Обновление архива</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>「%@」已修改，还没有放回压缩包「%@」。要更新压缩包吗？</source>
        <translation>«%@» изменён и ещё не возвращён в архив «%@». Обновить архив?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>更新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>放弃修改</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>保留副本</source>
        <translation>Сохранить копию</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%@」已修改。要更新压缩包「%@」吗？</source>
        <translation>«%@» изменён. Обновить архив «%@»?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>不更新</source>
        <translation>Не обновлять</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法更新压缩包</source>
        <translation>Не удаётся обновить архив</translation>
    </message>
    <message>
        <source>正在更新 %@</source>
        <translation type="vanished">Обновление %@</translation>
    </message>
    <message>
        <location line="+212"/>
        <source>更新压缩包失败</source>
        <translation>Не удалось обновить архив</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%@」没有放回压缩包「%@」。</source>
        <translation>«%@» не возвращён в архив «%@».</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>「%@」没有移到「%@」：%@</source>
        <translation>«%@» не перемещён в «%@»: %@</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>修改过的文件已保留</source>
        <translation>Изменённые файлы сохранены</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些文件的修改没有放回压缩包，已保存在：</source>
        <translation>Изменения этих файлов не возвращены в архивы; они сохранены здесь:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法保留修改过的文件</source>
        <translation>Не удаётся сохранить изменённые файлы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ondrale 没有退出，以免这些修改随工作文件夹一起删除。</source>
        <translation>Ondrale не завершил работу, чтобы эти изменения не удалились вместе с рабочей папкой.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>修改过的文件已保留在：%@</source>
        <translation>Изменённый файл сохранён здесь: %@</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <location filename="../src/platform/ServiceFiles.cpp" line="+77"/>
        <source>无法设为可执行：%1</source>
        <translation>Не удаётся сделать %1 исполняемым</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法写入 %1：%2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
</context>
<context>
    <name>ServicesInfo</name>
    <message>
        <location filename="../src/ui/ServicesInfo.cpp" line="+19"/>
        <source>Finder 右键菜单（快速操作 / 服务）</source>
        <translation>Контекстное меню файлового менеджера</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>在 Finder 中右键文件 → 「快速操作」或「服务」可看到：</source>
        <translation>Щёлкните правой кнопкой мыши по файлам в Dolphin (Действия / Ondrale) или в Файлах GNOME (Сценарии), чтобы увидеть:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>如果看不到：打开「系统设置 → 键盘 → 键盘快捷键 → 服务 → 文件和文件夹」，勾选上面这些「Ondrale」项目。</source>
        <translation>Если их нет: меню служб Dolphin и сценарии для Файлов GNOME устанавливаются только для вашей учётной записи; кнопка «Обновить службы» устанавливает их заново вместе с ярлыком приложения Ondrale для этой копии Ondrale.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>打开键盘快捷键设置</source>
        <translation>Открыть настройки комбинаций клавиш</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>刷新服务菜单</source>
        <translation>Обновить службы</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ondrale：添加到压缩包…</source>
        <translation>Ondrale: Добавить в архив…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：压缩为 .7z</source>
        <translation>Ondrale: Сжать в .7z</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale：压缩为 .zip</source>
        <translation>Ondrale: Сжать в .zip</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：解压到当前位置</source>
        <translation>Ondrale: Извлечь сюда</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale：解压到同名文件夹</source>
        <translation>Ondrale: Извлечь в папку с тем же именем</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：CRC SHA 校验</source>
        <translation>Ondrale: Контрольные суммы CRC SHA</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法刷新服务菜单</source>
        <translation>Не удаётся обновить службы</translation>
    </message>
</context>
<context>
    <name>StagedExtraction</name>
    <message>
        <location filename="../src/core/StagedExtraction.cpp" line="+106"/>
        <source>无法创建文件夹「%@」。</source>
        <translation>Не удалось создать папку «%@».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法在「%@」中创建临时文件夹：%@</source>
        <translation>Не удалось создать временную папку в «%@»: %@</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/ui/StatusBar.cpp" line="+39"/>
        <source>停止搜索</source>
        <translation>Остановить поиск</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>停止读取</source>
        <translation>Остановить чтение</translation>
    </message>
    <message numerus="yes">
        <location line="+121"/>
        <source>选定 %1 / %Ln 个项目</source>
        <translation>
            <numerusform>Выбрано %1 из %Ln объекта</numerusform>
            <numerusform>Выбрано %1 из %Ln объектов</numerusform>
            <numerusform>Выбрано %1 из %Ln объектов</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选定大小 %@</source>
        <translation>Размер выбранного: %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>总计 %@</source>
        <translation>Всего: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>修改时间 %@</source>
        <translation>Изменён: %@</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln 个项目未显示</source>
        <translation>
            <numerusform>%Ln объект не показан</numerusform>
            <numerusform>%Ln объекта не показаны</numerusform>
            <numerusform>%Ln объектов не показано</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>这些成员的路径以“/”开头或含有“..”，会指向压缩包之外，因此不显示；解压整个压缩包时仍会包括它们。</source>
        <translation>Пути этих элементов архива начинаются с «/» или содержат «..» и указывали бы за пределы архива, поэтому они не показаны; при извлечении всего архива они всё равно будут включены.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>显示 %1 / %Ln 个项目</source>
        <translation>
            <numerusform>Показано %1 из %Ln элемента</numerusform>
            <numerusform>Показано %1 из %Ln элементов</numerusform>
            <numerusform>Показано %1 из %Ln элементов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>正在搜索，已找到 %Ln 个</source>
        <translation>
            <numerusform>Поиск, найден %Ln</numerusform>
            <numerusform>Поиск, найдено %Ln</numerusform>
            <numerusform>Поиск, найдено %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>找到 %Ln 个</source>
        <translation>
            <numerusform>Найден %Ln</numerusform>
            <numerusform>Найдено %Ln</numerusform>
            <numerusform>Найдено %Ln</numerusform>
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
            <numerusform>%Ln объект не удалось прочитать</numerusform>
            <numerusform>%Ln объекта не удалось прочитать</numerusform>
            <numerusform>%Ln объектов не удалось прочитать</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个文件夹无法读取</source>
        <translation type="vanished">
            <numerusform>%Ln папку не удалось прочитать</numerusform>
            <numerusform>%Ln папки не удалось прочитать</numerusform>
            <numerusform>%Ln папок не удалось прочитать</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>正在读取「%@」，已读 %@ 个项目</source>
        <translation>Чтение «%@»: прочитано элементов: %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>正在读取「%@」…</source>
        <translation>Чтение «%@»…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>格式：%@</source>
        <translation>Формат: %@</translation>
    </message>
</context>
<context>
    <name>SyncPlanner</name>
    <message>
        <location filename="../src/operations/SyncPlan.cpp" line="+98"/>
        <location line="+12"/>
        <source>「%@」是只读的，不能写入。</source>
        <translation>«%@» доступно только для чтения: записать туда ничего нельзя.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>「%@」在另一个压缩包内，改动无法写回它所在的压缩包。</source>
        <translation>«%@» находится внутри другого архива: изменения нельзя записать обратно в содержащий его архив.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%@」是压缩的 tar 包，只能整体读取，不能在其中添加或删除项目。</source>
        <translation>«%@» — сжатый tar-архив, который читается только целиком: добавлять в него или удалять из него элементы нельзя.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7-Zip 不能修改「%@」这种格式的压缩包。</source>
        <translation>7-Zip не может изменять архивы в формате «%@».</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>两侧的文件不同，但修改时间相同，无法判断哪一侧较新。</source>
        <translation>Файлы различаются, но время изменения у них одинаковое: нельзя определить, какая сторона новее.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>一侧是文件，另一侧是同名的文件夹，不能互相替换。</source>
        <translation>Файл с одной стороны и папка с тем же именем с другой не могут заменить друг друга.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>Имя не является допустимым текстом UTF-8: указать его путём нельзя.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7-Zip 会把这个名称（含有换行符）列成另一个，放进压缩包后就无法再指明它。</source>
        <translation>7-Zip покажет это имя (в нём есть перевод строки) как другое: после добавления в архив указать его будет нельзя.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包中的这个成员存储为「%@」，添加会留下两个同名的成员。</source>
        <translation>Этот элемент хранится в архиве как «%@»: добавление оставит два элемента с одинаковым именем.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>不处理</source>
        <translation>Не трогать</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+17"/>
        <source>复制到右侧</source>
        <translation>Копировать вправо</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+17"/>
        <source>复制到左侧</source>
        <translation>Копировать влево</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>双向：较新的一侧覆盖另一侧</source>
        <translation>В обе стороны: более новое поверх другого</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <source>删除左侧</source>
        <translation>Удалить слева</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+15"/>
        <source>删除右侧</source>
        <translation>Удалить справа</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>替换右侧</source>
        <translation>Заменить справа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换左侧</source>
        <translation>Заменить слева</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/core/SystemError.cpp" line="+16"/>
        <source>磁盘空间不足</source>
        <translation>Недостаточно места на диске</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>目标位置只读</source>
        <translation>Место назначения доступно только для чтения</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>没有权限</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件或文件夹不存在</source>
        <translation>Нет такого файла или папки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有同名的项目</source>
        <translation>Объект с таким именем уже существует</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称太长</source>
        <translation>Слишком длинное имя</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>设备读写出错</source>
        <translation>Устройство сообщило об ошибке чтения или записи</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>路径中的某一项不是文件夹</source>
        <translation>Часть пути не является папкой</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>这是一个文件夹</source>
        <translation>Это папка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹不是空的</source>
        <translation>Папка не пуста</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件太大</source>
        <translation>Файл слишком велик</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>符号链接的层级太多</source>
        <translation>Слишком много уровней символических ссылок</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>打开的文件太多</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内存不足</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>系统错误：%1</source>
        <translation>Системная ошибка: %1</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../src/ui/TextView.cpp" line="+19"/>
        <source>复制全部</source>
        <translation>Копировать всё</translation>
    </message>
</context>
<context>
    <name>TextWindows</name>
    <message>
        <location filename="../src/ui/TextWindows.cpp" line="+40"/>
        <location line="+14"/>
        <source>详细信息</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>隐藏详细信息</source>
        <translation>Скрыть подробности</translation>
    </message>
</context>
<context>
    <name>ToolbarRow</name>
    <message>
        <location filename="../src/ui/ToolbarRow.cpp" line="+44"/>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>解压</source>
        <translation>Извлечь</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>解压…</source>
        <translation>Извлечь…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>测试</source>
        <translation>Тестировать</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>信息</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>后台任务 %@%</source>
        <translation>Фоновая задача: %@%</translation>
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
        <translation>Перемещение</translation>
    </message>
    <message>
        <location line="-300"/>
        <source>复制</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>请先选择项目。</source>
        <translation>Сначала выберите объекты.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>移动到：</source>
        <translation>Переместить в:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>复制到：</source>
        <translation>Копировать в:</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <source>移动 %Ln 个项目到：</source>
        <translation>
            <numerusform>Переместить %Ln объект в:</numerusform>
            <numerusform>Переместить %Ln объекта в:</numerusform>
            <numerusform>Переместить %Ln объектов в:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>复制 %Ln 个项目到：</source>
        <translation>
            <numerusform>Копировать %Ln объект в:</numerusform>
            <numerusform>Копировать %Ln объекта в:</numerusform>
            <numerusform>Копировать %Ln объектов в:</numerusform>
        </translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+290"/>
        <source>不能从压缩包中移动，已改为复制（解压）。</source>
        <translation>Объекты нельзя переместить из архива; вместо этого они копируются (извлекаются).</translation>
    </message>
    <message>
        <location line="-230"/>
        <location line="+6"/>
        <source>解压失败</source>
        <translation>Не удалось извлечь</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>正在解压</source>
        <translation>Извлечение</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>解压未全部完成</source>
        <translation>Извлечение выполнено не полностью</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>只能复制普通文件、文件夹和符号链接。</source>
        <translation> Копировать можно только обычные файлы, папки и символические ссылки.</translation>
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
        <translation>Папка назначения находится внутри самой исходной папки.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%@：目标位置的「%@」就是它自己或包含它，不能替换。</source>
        <translation>%@: «%@» в месте назначения — это сам объект или папка, которая его содержит; заменить его нельзя.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>确认文件替换</source>
        <translation>Подтверждение замены файла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>目标位置已存在「%@」，要替换吗？</source>
        <translation>В месте назначения уже есть «%@». Заменить?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全是</source>
        <translation>Да для всех</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全否</source>
        <translation>Нет для всех</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+164"/>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>这些项目已完成：</source>
        <translation>Эти элементы готовы:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部分项目失败</source>
        <translation>Некоторые объекты не обработаны</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>未能把原有项目移到废纸篓，没有替换。</source>
        <translation>Существующий объект не удалось переместить в корзину, поэтому он не заменён. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%@：%@（新内容在「%@」）</source>
        <translation>%@: %@ (новое содержимое находится в «%@»)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>正在移动</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>正在复制</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>添加</source>
        <translation>Добавление</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>复制还是移动？</source>
        <translation>Копировать или переместить?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>把 %Ln 个项目放到「%@」：</source>
        <translation>
            <numerusform>Поместить %Ln объект в «%@»:</numerusform>
            <numerusform>Поместить %Ln объекта в «%@»:</numerusform>
            <numerusform>Поместить %Ln объектов в «%@»:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到这里</source>
        <translation>Копировать сюда</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>移动到这里</source>
        <translation>Переместить сюда</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <location filename="../src/platform/Trash.cpp" line="+158"/>
        <source>无法创建废纸篓文件夹 %1</source>
        <translation>Не удаётся создать папку корзины %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>「%1」所在的磁盘上没有可用的废纸篓</source>
        <translation>На диске, где находится «%1», нет доступной корзины</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>废纸篓中同名的项目太多</source>
        <translation>В корзине слишком много объектов с таким именем</translation>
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
        <translation>Разделить файл</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>请选择一个文件。</source>
        <translation>Выберите один файл.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只能分割普通文件。</source>
        <translation> Разделять можно только обычные файлы.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>分卷大小（如 10M、100M、650M、4092M）：</source>
        <translation>Размер части (например, 10M, 100M, 650M, 4092M):</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>分割到：</source>
        <translation>Сохранить части в:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>正在分割</source>
        <translation>Разделение</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>分割完成</source>
        <translation>Разделение завершено</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>已分割为 %Ln 个文件。</source>
        <translation>
            <numerusform>Разделено на %Ln файл.</numerusform>
            <numerusform>Разделено на %Ln файла.</numerusform>
            <numerusform>Разделено на %Ln файлов.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>分割失败</source>
        <translation>Не удалось разделить</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+19"/>
        <source>合并文件</source>
        <translation>Объединить файлы</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>请选择第一个分卷文件（如 xxx.001）。</source>
        <translation>Выберите первую часть (например, xxx.001).</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+6"/>
        <location line="+14"/>
        <location line="+26"/>
        <source>合并失败</source>
        <translation>Не удалось объединить</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>找不到分卷「%@」，没有合并。</source>
        <translation>Часть «%@» не найдена; ничего не объединено.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只能合并普通文件。</source>
        <translation> Объединять можно только обычные файлы.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>合并 %Ln 个分卷到：</source>
        <translation>
            <numerusform>Объединить %Ln часть в:</numerusform>
            <numerusform>Объединить %Ln части в:</numerusform>
            <numerusform>Объединить %Ln частей в:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>文件已存在</source>
        <translation>Файл существует</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%@
要覆盖吗？</source>
        <translation>%@
Перезаписать?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>覆盖</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在合并</source>
        <translation>Объединение</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>合并完成</source>
        <translation>Объединение завершено</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>已合并 %Ln 个分卷：
%1</source>
        <translation>
            <numerusform>Объединена %Ln часть:
%1</numerusform>
            <numerusform>Объединены %Ln части:
%1</numerusform>
            <numerusform>Объединено %Ln частей:
%1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+5"/>
        <source>对比</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>请选中两个文件（同一栏选两个，或两栏各选一个）。</source>
        <translation>Выберите два файла (два в одной панели или по одному в каждой).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有找到比较工具（请安装 meld、kdiff3 或 kompare）。</source>
        <translation>Программа сравнения не найдена (установите meld, kdiff3 или kompare).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>（此压缩包没有注释）</source>
        <translation>(В этом архиве нет комментария.)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

说明：7zz 命令行不支持写入注释，这里只能查看。</source>
        <translation>

Примечание: командная строка 7zz не умеет записывать комментарии; здесь их можно только просматривать.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>注释 - %@</source>
        <translation>Комментарий - %@</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>注释</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先打开或选中一个压缩包。</source>
        <translation>Сначала откройте или выберите архив.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>无法读取压缩包的注释：%@</source>
        <translation>Не удаётся прочитать комментарий архива: %@</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message numerus="yes">
        <location filename="../src/core/Values.cpp" line="+26"/>
        <source>%1 字节</source>
        <translation>
            <numerusform>%1 байт</numerusform>
            <numerusform>%1 байта</numerusform>
            <numerusform>%1 байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ViewText</name>
    <message>
        <location filename="../src/core/ViewDocument.cpp" line="+233"/>
        <source>Windows-1252（西欧）</source>
        <translation>Windows-1252 (западноевропейская)</translation>
    </message>
</context>
<context>
    <name>ViewerWidget</name>
    <message>
        <location filename="../src/ui/ViewerWidget.cpp" line="+519"/>
        <source>区分大小写</source>
        <translation>Учитывать регистр</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>查找：</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>上一个</source>
        <translation>Предыдущее</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>下一个</source>
        <translation>Следующее</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>上层文件夹</source>
        <translation>Родительская папка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%@」是文件夹。</source>
        <translation>«%@» — это папка.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%@」的名称不能交给文件系统或 7zz，无法查看。</source>
        <translation>Имя «%@» нельзя передать ни файловой системе, ни 7zz, поэтому его нельзя просмотреть.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>「%@」的名称不能准确地交给 7zz（压缩包中有同名项目，或名称含有换行），无法查看。</source>
        <translation>Имя «%@» нельзя точно передать 7zz (в архиве есть объекты с таким же именем или имя содержит перевод строки), поэтому его нельзя просмотреть.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」已加密。按 F3 打开查看器并输入密码。</source>
        <translation>«%@» зашифрован. Нажмите F3, чтобы открыть просмотрщик и ввести пароль.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有输入密码，无法查看已加密的项目。</source>
        <translation>Пароль не введён, поэтому зашифрованный объект нельзя просмотреть.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>无法读取「%@」：%@</source>
        <translation>Не удаётся прочитать «%@»: %@</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+292"/>
        <source>正在读取…</source>
        <translation>Чтение…</translation>
    </message>
    <message>
        <location line="-253"/>
        <location line="+81"/>
        <source>正在读取图片…</source>
        <translation>Чтение изображения…</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>只显示了前 %@ MB：这个项目更大，其余部分没有读取。</source>
        <translation>Показаны только первые %@ МБ: объект больше, остальное не прочитано.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>按 F3 打开查看器并输入密码。</source>
        <translation>Нажмите F3, чтобы открыть просмотрщик и ввести пароль.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+22"/>
        <source>无法读取「%@」。</source>
        <translation>Не удаётся прочитать «%@».</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>无法显示图片「%@」：%@</source>
        <translation>Не удаётся показать изображение «%@»: %@</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>正在查找…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>找不到「%@」</source>
        <translation>«%@» не найдено</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>十六进制</source>
        <translation>Шестнадцатеричный</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>自动换行</source>
        <translation>Перенос строк</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <location filename="../src/ui/ViewerWindow.cpp" line="+21"/>
        <source>文件(&amp;F)</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编码(&amp;E)</source>
        <translation>&amp;Кодировка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示(&amp;V)</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动换行(&amp;W)</source>
        <translation>Перенос &amp;строк</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>十六进制(&amp;H)</source>
        <translation>&amp;Шестнадцатеричный</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>查找(&amp;F)…</source>
        <translation>&amp;Найти…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找下一个(&amp;N)</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找上一个(&amp;P)</source>
        <translation>Найти &amp;предыдущее</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+1"/>
        <source>查看器</source>
        <translation>Просмотрщик</translation>
    </message>
</context>
<context>
    <name>WorkArea</name>
    <message>
        <location filename="../src/core/WorkArea.cpp" line="+127"/>
        <source>无法创建文件夹「%@」：%@</source>
        <translation>Не удаётся создать папку «%@»: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已有同名的链接、文件或其他用户的文件夹。</source>
        <translation>Этому мешает ссылка, файл или папка другого пользователя с таким именем.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>不是文件夹。</source>
        <translation>Это не папка.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>无法创建。</source>
        <translation>Создать не удаётся.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>无法创建文件「%@」：%@</source>
        <translation>Не удаётся создать файл «%@»: %@</translation>
    </message>
</context>
<context>
    <name>WorkExtraction</name>
    <message>
        <location filename="../src/operations/WorkExtraction.cpp" line="+98"/>
        <source>这些项目已解压，但未能以显示的名称放入临时文件夹：
%@</source>
        <translation>Эти объекты извлечены, но во временной папке им не удалось дать показанные имена:
%@</translation>
    </message>
</context>
<context>
    <name>XdgAssociations</name>
    <message>
        <location filename="../src/platform/XdgAssociations.cpp" line="+167"/>
        <source>找不到 xdg-mime（xdg-utils）</source>
        <translation>xdg-mime (xdg-utils) не установлен</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>无法运行 xdg-mime：%1</source>
        <translation>Не удаётся запустить xdg-mime: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>xdg-mime 没有响应</source>
        <translation>xdg-mime не ответил</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>xdg-mime 出错（%1）：%2</source>
        <translation>Ошибка xdg-mime (%1): %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Ondrale 的桌面项没有安装：请在「Ondrale」页中点「刷新服务菜单」</source>
        <translation>Ярлык приложения Ondrale не установлен: нажмите «Обновить службы» на вкладке Ondrale</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>桌面没有采用这个选择</source>
        <translation>Рабочий стол не принял этот выбор</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>桌面仍用 %1 打开这种文件</source>
        <translation>Рабочий стол по-прежнему открывает этот тип в %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>没有其他应用能打开这种文件</source>
        <translation>Никакое другое приложение не открывает этот тип</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>没有安装 %1</source>
        <translation>%1 не установлен</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法读取 %1：%2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>无法写入 %1：%2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
</context>
</TS>
