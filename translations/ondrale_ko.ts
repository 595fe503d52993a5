<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>AddChoices</name>
    <message>
        <location filename="../src/options/AddChoices.cpp" line="+58"/>
        <source>仅存储</source>
        <translation>저장만</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极速压缩</source>
        <translation>가장 빠름</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>快速压缩</source>
        <translation>빠름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>标准压缩</source>
        <translation>보통</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>最大压缩</source>
        <translation>최대</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>极限压缩</source>
        <translation>최고</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>添加并替换文件</source>
        <translation>파일 추가 및 교체</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>更新并添加文件</source>
        <translation>파일 업데이트 및 추가</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>只刷新已存在的文件</source>
        <translation>기존 파일만 새로 고침</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步压缩包内容</source>
        <translation>압축 파일 내용 동기화</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>相对路径</source>
        <translation>상대 경로</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>完整路径</source>
        <translation>전체 경로</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>绝对路径</source>
        <translation>절대 경로</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>约 </source>
        <translation>약 </translation>
    </message>
</context>
<context>
    <name>AddDialog</name>
    <message>
        <location filename="../src/ui/AddDialog.cpp" line="+72"/>
        <location line="+8"/>
        <source>添加到压缩包</source>
        <translation>압축 파일에 추가</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包：</source>
        <translation>압축 파일:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>gzip/bzip2/xz 只能压缩单个文件，请先打包成 tar。</source>
        <translation>gzip, bzip2, xz는 파일 하나만 압축할 수 있습니다. 먼저 항목을 tar로 묶으십시오.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>压缩格式：</source>
        <translation>압축 형식:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩等级：</source>
        <translation>압축 수준:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>压缩方法：</source>
        <translation>압축 방식:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>字典大小：</source>
        <translation>사전 크기:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>单词大小：</source>
        <translation>단어 크기:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>固实数据大小：</source>
        <translation>솔리드 블록 크기:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU 线程数：</source>
        <translation>CPU 스레드 수:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>压缩所需内存：</source>
        <translation>압축에 필요한 메모리:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压所需内存：</source>
        <translation>압축 풀기에 필요한 메모리:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>不分卷</source>
        <translation>분할 안 함</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>预设</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>分卷大小：</source>
        <translation>분할 크기:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>如 -mf=off</source>
        <translation>예: -mf=off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>参数：</source>
        <translation>매개변수:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>更新方式：</source>
        <translation>업데이트 방식:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>路径模式：</source>
        <translation>경로 방식:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>创建自释放程序（macOS 不支持）</source>
        <translation>자동 압축 풀림 파일 만들기(여기서는 지원되지 않음)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩后删除源文件（移到废纸篓）</source>
        <translation>압축 후 원본 파일 삭제(휴지통으로 이동)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>跟随符号链接（存入链接指向的文件）</source>
        <translation>심볼릭 링크 따라가기(링크가 가리키는 파일 저장)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>加密</source>
        <translation>암호화</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>输入密码：</source>
        <translation>암호 입력:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重新输入：</source>
        <translation>암호 다시 입력:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示密码</source>
        <translation>암호 표시</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>加密方法：</source>
        <translation>암호화 방식:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>加密文件名</source>
        <translation>파일 이름 암호화</translation>
    </message>
    <message numerus="yes">
        <location line="+27"/>
        <source>将添加 %Ln 个项目</source>
        <translation>
            <numerusform>%Ln개 항목이 추가됩니다</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>确定</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>AddFlow</name>
    <message>
        <location filename="../src/operations/AddFlow.cpp" line="+157"/>
        <source>密码不一致</source>
        <translation>암호가 일치하지 않음</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>两次输入的密码不同。</source>
        <translation>두 번 입력한 암호가 서로 다릅니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>参数无效</source>
        <translation>잘못된 매개변수</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”不是开关。参数须以“-”开头，用空格分隔。</source>
        <translation>“%@”은(는) 스위치가 아닙니다. 매개변수는 “-”로 시작해야 하며 공백으로 구분합니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>密码无效</source>
        <translation>잘못된 암호</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>zip 加密只能使用 ASCII 字符（英文字母、数字和符号）的密码。请换一个密码，或改用 7z 格式。</source>
        <translation>Zip 암호화에는 ASCII 문자(영문자, 숫자, 기호)로 된 암호만 사용할 수 있습니다. 다른 암호를 선택하거나 7z 형식을 사용하십시오.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>压缩包已存在</source>
        <translation>압축 파일이 이미 있음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”已存在。压缩的 tar 包只能新建，不能再往里添加文件。请换一个名称。</source>
        <translation>“%@” 파일이 이미 있습니다. 압축된 tar 파일은 새로 만들 수만 있으며 파일을 추가할 수 없습니다. 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>不能添加到自身</source>
        <translation>자기 자신에 추가할 수 없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包“%@”是要添加的项目之一，或在其中。请换一个名称或位置。</source>
        <translation>압축 파일 “%@”은(는) 추가할 항목 중 하나이거나 그 안에 있습니다. 다른 이름이나 위치를 선택하세요.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>不能压缩符号链接</source>
        <translation>심볼릭 링크를 압축할 수 없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%@”是符号链接。gzip、bzip2 和 xz 只能压缩文件的内容，不能保存链接本身。请改用 tar 或 7z 等格式，或勾选“跟随符号链接”以压缩它指向的文件。</source>
        <translation>“%@”은(는) 심볼릭 링크입니다. gzip, bzip2, xz는 파일 내용만 압축할 수 있고 링크 자체는 저장할 수 없습니다. tar나 7z 같은 형식을 사용하거나 “심볼릭 링크 따라가기”를 선택하여 링크가 가리키는 파일을 압축하세요.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../src/operations/ItemsFlow.cpp" line="+321"/>
        <source>正在压缩 %@</source>
        <translation>%@ 압축 중</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>正在测试 %@</source>
        <translation>%@ 테스트 중</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>压缩包检查失败</source>
        <translation>압축 파일 검사 실패</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新压缩包没有通过测试，源文件没有删除。</source>
        <translation>새 압축 파일이 테스트를 통과하지 못했으므로 원본 파일을 삭제하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+10"/>
        <source>添加</source>
        <translation>추가</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>当前在压缩包内。请把文件拖进来，或在另一栏选中文件后按 F5。</source>
        <translation>현재 압축 파일 안에 있습니다. 파일을 여기로 끌어 오거나, 다른 패널에서 파일을 선택한 후 F5 키를 누르십시오.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>请先选择要压缩的文件或文件夹。</source>
        <translation>먼저 압축할 파일이나 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+15"/>
        <source>添加失败</source>
        <translation>추가 실패</translation>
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
        <translation>자동</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>非固实</source>
        <translation>솔리드 아님</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>固实</source>
        <translation>솔리드</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <location filename="../src/ui/AddressBar.cpp" line="+30"/>
        <source>上一级 (⌫)</source>
        <translation>상위 폴더 (⌫)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>文件夹历史</source>
        <translation>폴더 기록</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>地址</source>
        <translation>주소</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>筛选</source>
        <translation>필터</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>只显示名称含有此文字的项目；可用 * 和 ?。Esc 清除。</source>
        <translation>이름에 이 텍스트가 들어 있는 항목만 표시합니다. * 와 ? 를 쓸 수 있습니다. Esc로 지웁니다.</translation>
    </message>
</context>
<context>
    <name>AppMenus</name>
    <message>
        <location filename="../src/ui/AppMenus.cpp" line="+92"/>
        <source>文件(&amp;F)</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑(&amp;E)</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示(&amp;V)</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前往(&amp;G)</source>
        <translation>이동(&amp;G)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>窗口(&amp;W)</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>性能基准测试(&amp;B)</source>
        <translation>벤치마크(&amp;B)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>帮助(&amp;H)</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>新建文件夹(&amp;N)</source>
        <translation>새 폴더(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件(&amp;W)</source>
        <translation>새 파일(&amp;W)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>打开(&amp;O)</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打开压缩包(&amp;R)…</source>
        <translation>압축 파일 열기(&amp;R)…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>在压缩包内浏览(&amp;B)</source>
        <translation>압축 파일 안 탐색(&amp;B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用默认应用打开(&amp;D)</source>
        <translation>기본 프로그램으로 열기(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查看(&amp;F)</source>
        <translation>뷰어로 보기(&amp;F)</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>快速查看(&amp;Y)</source>
        <translation>빠른 보기(&amp;Y)</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>添加到压缩包(&amp;A)…</source>
        <translation>압축 파일에 추가(&amp;A)…</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>标签页(&amp;T)</source>
        <translation>탭(&amp;T)</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>解压(&amp;X)…</source>
        <translation>압축 풀기(&amp;X)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>测试压缩包(&amp;T)</source>
        <translation>압축 파일 테스트(&amp;T)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示简介(&amp;I)</source>
        <translation>속성(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重命名(&amp;E)</source>
        <translation>이름 바꾸기(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>批量重命名(&amp;U)…</source>
        <translation>여러 항목 이름 바꾸기(&amp;U)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>撤销上次重命名(&amp;Z)</source>
        <translation>마지막 이름 바꾸기 실행 취소(&amp;Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到(&amp;C)…</source>
        <translation>다른 위치로 복사(&amp;C)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>移动到(&amp;V)…</source>
        <translation>다른 위치로 이동(&amp;V)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>移到废纸篓(&amp;H)</source>
        <translation>휴지통으로 이동(&amp;H)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>永久删除(&amp;L)…</source>
        <translation>영구 삭제(&amp;L)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>校验和(&amp;K)</source>
        <translation>체크섬(&amp;K)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>全部算法(&amp;A)</source>
        <translation>모든 알고리즘(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>分割文件(&amp;S)…</source>
        <translation>파일 분할(&amp;S)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>合并文件(&amp;G)…</source>
        <translation>파일 합치기(&amp;G)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>比较文件(&amp;P)</source>
        <translation>파일 비교(&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包注释(&amp;M)…</source>
        <translation>압축 파일 주석(&amp;M)…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>退出 Ondrale(&amp;Q)</source>
        <translation>Ondrale 끝내기(&amp;Q)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>剪切(&amp;T)</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>拷贝(&amp;C)</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>粘贴(&amp;P)</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>全选(&amp;A)</source>
        <translation>모두 선택(&amp;A)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消全选(&amp;N)</source>
        <translation>모두 선택 해제(&amp;N)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>反向选择(&amp;I)</source>
        <translation>선택 반전(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按名称选择(&amp;S)…</source>
        <translation>이름으로 선택(&amp;S)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按名称取消选择(&amp;D)…</source>
        <translation>이름으로 선택 해제(&amp;D)…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>筛选(&amp;F)</source>
        <translation>필터(&amp;F)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>设置(&amp;E)…</source>
        <translation>설정(&amp;E)…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>为图标(&amp;I)</source>
        <translation>아이콘(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为小图标(&amp;M)</source>
        <translation>작은 아이콘(&amp;M)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为列表(&amp;L)</source>
        <translation>목록(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>为详细信息(&amp;D)</source>
        <translation>자세히(&amp;D)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>排序方式(&amp;O)</source>
        <translation>정렬 기준(&amp;O)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称(&amp;N)</source>
        <translation>이름(&amp;N)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>种类(&amp;K)</source>
        <translation>종류(&amp;K)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>修改日期(&amp;M)</source>
        <translation>수정한 날짜(&amp;M)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>大小(&amp;S)</source>
        <translation>크기(&amp;S)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>交换两栏(&amp;W)</source>
        <translation>패널 서로 바꾸기(&amp;W)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>隐藏双栏(&amp;U)</source>
        <translation>이중 패널 숨기기(&amp;U)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示双栏(&amp;U)</source>
        <translation>이중 패널 표시(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>隐藏功能键栏(&amp;K)</source>
        <translation>기능 키 막대 숨기기(&amp;K)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示功能键栏(&amp;K)</source>
        <translation>기능 키 막대 표시(&amp;K)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>隐藏隐藏文件(&amp;H)</source>
        <translation>숨김 파일 숨기기(&amp;H)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>显示隐藏文件(&amp;H)</source>
        <translation>숨김 파일 표시(&amp;H)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>刷新(&amp;R)</source>
        <translation>새로 고침(&amp;R)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>新建标签页(&amp;N)</source>
        <translation>새 탭(&amp;N)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭标签页(&amp;C)</source>
        <translation>탭 닫기(&amp;C)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>下一个标签页(&amp;X)</source>
        <translation>다음 탭(&amp;X)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>上一个标签页(&amp;P)</source>
        <translation>이전 탭(&amp;P)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只有一个标签页时隐藏标签栏(&amp;H)</source>
        <translation>탭이 하나일 때 탭 표시줄 숨기기(&amp;H)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>后退(&amp;B)</source>
        <translation>뒤로(&amp;B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>前进(&amp;F)</source>
        <translation>앞으로(&amp;F)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>上层文件夹(&amp;E)</source>
        <translation>상위 폴더(&amp;E)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>输入地址(&amp;I)</source>
        <translation>주소 입력(&amp;I)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>个人(&amp;H)</source>
        <translation>홈(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>桌面(&amp;D)</source>
        <translation>바탕 화면(&amp;D)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>下载(&amp;L)</source>
        <translation>다운로드(&amp;L)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>根目录(&amp;R)</source>
        <translation>루트(&amp;R)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>最近使用的文件夹(&amp;C)</source>
        <translation>최근 폴더(&amp;C)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>前往文件夹(&amp;G)…</source>
        <translation>폴더로 이동(&amp;G)…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>前往文件夹</source>
        <translation>폴더로 이동</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入路径：</source>
        <translation>경로 입력:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>搜索(&amp;S)…</source>
        <translation>검색(&amp;S)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>比较文件夹(&amp;O)…</source>
        <translation>폴더 비교(&amp;O)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>添加到收藏夹(&amp;A)</source>
        <translation>즐겨찾기에 추가(&amp;A)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>收藏位置 &amp;%@</source>
        <translation>즐겨찾기 위치 &amp;%@</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>键盘快捷键(&amp;K)</source>
        <translation>키보드 단축키(&amp;K)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>键盘快捷键</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>关于 Ondrale(&amp;A)</source>
        <translation>Ondrale 정보(&amp;A)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SHORTCUT_HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>文件列表中</source>
        <translation>파일 목록에서</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜单</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按 Esc 关闭此窗口。</source>
        <translation>이 창을 닫으려면 Esc 키를 누르십시오.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>版本 %@</source>
        <translation>버전 %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ondrale</source>
        <translation>Ondrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linux 压缩/解压文件管理器</source>
        <translation>Linux용 압축 파일 및 파일 관리자</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>压缩引擎：</source>
        <translation>압축 엔진:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7-Zip 的许可证随 7zip 软件包安装在 /usr/share/doc/7zip/；源代码见 https://www.7-zip.org/。</source>
        <translation>7-Zip 사용권 계약서는 7zip 패키지와 함께 /usr/share/doc/7zip/에 설치되어 있으며, 소스 코드는 https://www.7-zip.org/에 있습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>关于 Ondrale</source>
        <translation>Ondrale 정보</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <location filename="../src/operations/AppModel.cpp" line="+846"/>
        <source>选择</source>
        <translation>선택</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消选择</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>通配符（如 *.txt）：</source>
        <translation>와일드카드(예: *.txt):</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>文件夹历史</source>
        <translation>폴더 기록</translation>
    </message>
    <message>
        <location line="-166"/>
        <location line="+166"/>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <location line="-776"/>
        <source>正在更新 %@</source>
        <translation>%@ 업데이트 중</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>请稍候</source>
        <translation>잠시 기다려 주세요</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>이미 작업이 진행 중입니다.</translation>
    </message>
    <message>
        <location line="+586"/>
        <source>没有应用程序能打开「%@」。</source>
        <translation>“%@”을(를) 열 수 있는 응용 프로그램이 없습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>也没有安装声明能打开这种文件的应用程序。</source>
        <translation>이 종류의 파일을 열 수 있다고 선언한 응용 프로그램도 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>无法打开</source>
        <translation>열 수 없음</translation>
    </message>
    <message>
        <source>未能启动「%@」。</source>
        <translation type="vanished">“%@”을(를) 시작하지 못했습니다.</translation>
    </message>
    <message>
        <location line="-613"/>
        <location line="+836"/>
        <source>不能修改</source>
        <translation>변경할 수 없음</translation>
    </message>
    <message>
        <source>「%@」是压缩的 tar 包，只能整体读取，不能在其中添加、删除或重命名项目。请解压后修改，再重新压缩。</source>
        <translation type="vanished">“%@”은(는) 압축된 tar 파일이라 통째로만 읽을 수 있으므로, 그 안의 항목을 추가, 삭제하거나 이름을 바꿀 수 없습니다. 압축을 풀어 변경한 다음 다시 압축하십시오.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>解压</source>
        <translation>압축 풀기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包文件。</source>
        <translation>먼저 압축 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>不能修改压缩包内的压缩包。</source>
        <translation type="vanished">다른 압축 파일 안에 있는 압축 파일은 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>「%@」只能浏览、解压和测试，改动无法写回它所在的压缩包。</source>
        <translation type="vanished">“%@”은(는) 탐색, 압축 풀기, 테스트만 할 수 있으며, 변경 내용을 이 파일이 들어 있는 압축 파일에 다시 기록할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>未能移到废纸篓</source>
        <translation>휴지통으로 이동할 수 없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些项目没有移动，仍在原处：</source>
        <translation>다음 항목은 이동되지 않고 원래 위치에 그대로 있습니다:</translation>
    </message>
</context>
<context>
    <name>ArchiveRewrite</name>
    <message>
        <location line="-941"/>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="+829"/>
        <source>「%@」的路径不能用来放回压缩包。</source>
        <translation>「%@」 경로로는 압축 파일에 다시 넣을 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="-555"/>
        <source>7zz 只能读取「%@」这种格式，不能写入，所以改动无法保存到其中。</source>
        <translation>7zz는 「%@」 형식을 읽을 수만 있고 쓸 수 없으므로 변경 내용을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>「%@」不是完好的 ar 归档。</source>
        <translation>「%@」은(는) 온전한 ar 아카이브가 아닙니다.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>「%@」中没有「%@」。</source>
        <translation>「%@」에 「%@」이(가) 없습니다.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%@ 以退出码 %@ 结束。</source>
        <translation>%@이(가) 종료 코드 %@(으)로 끝났습니다.</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>「%@」是 %@ 压缩的 tar 包。7zz 不能写入这种压缩，也没有找到能写入它的程序，所以无法改动它。</source>
        <translation>「%@」은(는) %@(으)로 압축된 tar 파일입니다. 7zz는 이 압축을 쓸 수 없고 쓸 수 있는 프로그램도 찾지 못해 변경할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>压缩包「%@」没有改变。</source>
        <translation>압축 파일 「%@」은(는) 변경되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>磁盘空间不足：改写「%@」约需 %@，「%@」所在的磁盘只有 %@ 可用。</source>
        <translation>디스크 공간 부족: 「%@」을(를) 다시 쓰려면 약 %@이(가) 필요하지만 「%@」이(가) 있는 디스크에는 %@만 남아 있습니다.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>新的「%@」没有通过测试。</source>
        <translation>새 「%@」이(가) 테스트를 통과하지 못했습니다.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>7zz 没有把「%@」解压成一个 tar 文件。</source>
        <translation>7zz가 「%@」을(를) 하나의 tar 파일로 풀지 않았습니다.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>改写期间「%@」被其他程序改动了。为了不覆盖那些改动，改写已放弃。</source>
        <translation>다시 쓰는 동안 다른 프로그램이 「%@」을(를) 변경했습니다. 그 변경 내용을 덮어쓰지 않도록 다시 쓰기를 중단했습니다.</translation>
    </message>
</context>
<context>
    <name>AssocView</name>
    <message>
        <location filename="../src/ui/AssocView.cpp" line="+108"/>
        <source>用 Ondrale 打开以下类型的文件（双击打开）：</source>
        <translation>다음 형식의 파일을 Ondrale로 열기(두 번 클릭 시):</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>全部选中</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部取消</source>
        <translation>모두 해제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>刷新</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>取消关联会把该类型交还给系统「归档实用工具」。macOS 可能会弹窗请你确认。</source>
        <translation>연결을 해제하면 해당 형식은 이전에 연결되어 있던 프로그램이나 데스크톱의 압축 도구로 돌아갑니다.</translation>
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
        <translation>벤치마크가 끝났습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>基准测试完成：总评分 %1 MIPS。</source>
        <translation>벤치마크가 끝났습니다: 총 평가 %1 MIPS.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>基准测试完成：总评分 %1 MIPS（压缩 %2 MIPS，解压 %3 MIPS）。</source>
        <translation>벤치마크가 끝났습니다: 총 평가 %1 MIPS(압축 %2 MIPS, 압축 풀기 %3 MIPS).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>停止</source>
        <translation>중지</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>重新开始</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>字典大小：</source>
        <translation>사전 크기:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CPU 线程数：</source>
        <translation>CPU 스레드 수:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rating（MIPS）越高越好。</source>
        <translation>평가(MIPS): 높을수록 좋습니다.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>基准测试已停止。</source>
        <translation>벤치마크를 중지했습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>基准测试没有完成。</source>
        <translation>벤치마크가 끝나지 않았습니다.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>性能基准测试</source>
        <translation>벤치마크</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <location filename="../src/ui/CompareDialog.cpp" line="+56"/>
        <source>删除左侧</source>
        <translation>왼쪽에서 삭제</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除右侧</source>
        <translation>오른쪽에서 삭제</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>不同（文件与文件夹）</source>
        <translation>다름(파일과 폴더)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>名称</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧大小</source>
        <translation>왼쪽 크기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧修改时间</source>
        <translation>왼쪽 수정 시간</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>比较</source>
        <translation>비교</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+83"/>
        <source>操作</source>
        <translation>작업</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>右侧大小</source>
        <translation>오른쪽 크기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右侧修改时间</source>
        <translation>오른쪽 수정 시간</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>不同步</source>
        <translation>동기화하지 않음</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>连同其中的 %Ln 个项目</source>
        <translation>
            <numerusform>안의 항목 %Ln개 포함</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>项目</source>
        <translation>항목</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>复制的数据</source>
        <translation>복사할 데이터</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>说明</source>
        <translation>설명</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>复制到%@（%@）：%@，共 %@</source>
        <translation>%@(%@)로 복사: %@, 총 %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>左侧</source>
        <translation>왼쪽</translation>
    </message>
    <message numerus="yes">
        <location line="-2"/>
        <location line="+6"/>
        <source>%Ln 个项目</source>
        <translation>
            <numerusform>항목 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <location line="-3"/>
        <source>右侧</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>（从压缩包中删除）</source>
        <translation> (압축 파일에서 삭제)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>（移到废纸篓）</source>
        <translation> (휴지통으로 이동)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除左侧：%@</source>
        <translation>왼쪽에서 삭제: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除右侧：%@</source>
        <translation>오른쪽에서 삭제: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>被替换的文件先移到废纸篓（压缩包中的由 7-Zip 替换）；删除在所有复制完成之后进行。</source>
        <translation>교체되는 파일은 먼저 휴지통으로 이동합니다(압축 파일 안의 파일은 7-Zip이 교체). 삭제는 모든 복사가 끝난 뒤에 합니다.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln 个项目不能同步（已标出原因），不会处理。</source>
        <translation>
            <numerusform>항목 %Ln개는 동기화할 수 없어(이유 표시됨) 처리하지 않습니다.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>没有要同步的项目。</source>
        <translation>동기화할 항목이 없습니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>比较文件夹</source>
        <translation>폴더 비교</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>左侧：%@</source>
        <translation>왼쪽: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>右侧：%@</source>
        <translation>오른쪽: %@</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>按名称</source>
        <translation>이름으로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按大小和修改时间</source>
        <translation>크기와 수정 시간으로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>按内容</source>
        <translation>내용으로</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>包括子文件夹</source>
        <translation>하위 폴더 포함</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>重新比较</source>
        <translation>다시 비교</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>停止</source>
        <translation>중지</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>比较方式：</source>
        <translation>비교 방식:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>显示：</source>
        <translation>표시:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>全部设为</source>
        <translation>모두 설정</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>为当前显示的所有项目选择同一种操作。</source>
        <translation>표시된 모든 항목에 같은 작업을 선택합니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>同步…</source>
        <translation>동기화…</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+14"/>
        <source>正在比较…</source>
        <translation>비교하는 중…</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%@ (%@)</source>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>比较已停止。</source>
        <translation>비교를 중지했습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>重新比较的结果：</source>
        <translation>다시 비교한 결과:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>同步预览</source>
        <translation>동기화 미리 보기</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>开始同步</source>
        <translation>동기화 시작</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>正在同步…</source>
        <translation>동기화하는 중…</translation>
    </message>
</context>
<context>
    <name>CompareFlow</name>
    <message>
        <location filename="../src/operations/CompareFlow.cpp" line="+68"/>
        <source>%@：目标文件夹已不存在。</source>
        <translation>%@: 대상 폴더가 더 이상 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%@：比较之后目标位置出现了同名项目，没有替换。</source>
        <translation>%@: 비교 후 대상 위치에 같은 이름의 항목이 생겨 교체하지 않았습니다.</translation>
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
        <translation>기존 항목을 휴지통으로 이동할 수 없어 바꾸지 않았습니다. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%@：%@（新内容在「%@」）</source>
        <translation>%@: %@(새 내용은 “%@”에 있음)</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+22"/>
        <source>比较文件夹</source>
        <translation>폴더 비교</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>请先显示双栏：比较的是左右两栏显示的位置。</source>
        <translation>먼저 두 창을 표시하세요. 왼쪽과 오른쪽 창에 표시된 위치를 비교합니다.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>「%@」和「%@」是同一个位置，或一个在另一个之内，不能比较。</source>
        <translation>“%@”과(와) “%@”은(는) 같은 위치이거나 한쪽이 다른 쪽 안에 있어 비교할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>同步</source>
        <translation>동기화</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>没有要同步的项目。</source>
        <translation>동기화할 항목이 없습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请稍候</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>다른 작업이 실행 중입니다.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>同步未全部完成</source>
        <translation>동기화가 모두 끝나지 않음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步已取消，之后的步骤都没有进行。</source>
        <translation>동기화가 취소되어 이후 단계는 진행하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步未全部完成：出错的步骤之后（包括删除）都没有进行。</source>
        <translation>동기화가 모두 끝나지 않았습니다. 오류가 난 단계 이후(삭제 포함)는 진행하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同步已完成。</source>
        <translation>동기화가 끝났습니다.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>正在清理</source>
        <translation>정리하는 중</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>正在解压</source>
        <translation>압축 푸는 중</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>正在复制</source>
        <translation>복사 중</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>正在准备添加</source>
        <translation>추가를 준비하는 중</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>正在添加到压缩包</source>
        <translation>압축 파일에 추가하는 중</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在从压缩包删除</source>
        <translation>압축 파일에서 삭제하는 중</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>正在移到废纸篓</source>
        <translation>휴지통으로 옮기는 중</translation>
    </message>
</context>
<context>
    <name>Comparer</name>
    <message>
        <location filename="../src/operations/Comparison.cpp" line="+265"/>
        <source>名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>이름이 올바른 UTF-8 텍스트가 아니어서 경로로 지정할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>它不是普通文件、文件夹或符号链接。</source>
        <translation>일반 파일, 폴더, 심볼릭 링크가 아닙니다.</translation>
    </message>
    <message>
        <location line="+208"/>
        <location line="+156"/>
        <source>7-Zip 列出这个成员的名称与存储的不同（名称含有换行符，或以旧编码存储且首尾有空白），无法单独指明它。</source>
        <translation>7-Zip이 이 멤버의 이름을 저장된 것과 다르게 나열합니다(줄 바꿈이 있거나, 옛 코드 페이지로 저장되어 앞뒤에 공백이 있음). 따로 지정할 수 없습니다.</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>无法读取「%@」：%@</source>
        <translation>“%@”을(를) 읽을 수 없습니다: %@</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>「%@」需要密码，请先在栏中打开它。</source>
        <translation>“%@”에는 암호가 필요합니다. 먼저 창에서 여세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无法列出「%@」的内容：%@</source>
        <translation>“%@”의 내용을 나열할 수 없습니다: %@</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包中没有文件夹「%@」。</source>
        <translation>압축 파일에 “%@” 폴더가 없습니다.</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>仅在左侧</source>
        <translation>왼쪽에만</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>仅在右侧</source>
        <translation>오른쪽에만</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左侧较新</source>
        <translation>왼쪽이 최신</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>右侧较新</source>
        <translation>오른쪽이 최신</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>不同</source>
        <translation>다름</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>相同</source>
        <translation>같음</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>只按名称比较：两侧都有的项目视为相同。</source>
        <translation>이름으로만 비교했습니다. 양쪽에 모두 있는 항목은 같은 것으로 봅니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按大小和修改时间比较。</source>
        <translation>크기와 수정 시간으로 비교했습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>按内容比较：大小和 CRC32 校验和相同的文件视为相同，内容不同时再看修改时间。</source>
        <translation>내용으로 비교했습니다. 크기와 CRC32 체크섬이 같은 파일은 같은 것으로 보고, 내용이 다르면 수정 시간으로 판단합니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>时间精确到秒。</source>
        <translation> 시간은 초 단위로 비교합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包的列表只给出分钟，时间相差不到一分钟视为相同。</source>
        <translation> 압축 파일 목록에는 분까지만 있어 1분 미만의 차이는 같은 것으로 봅니다.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>时间相差不超过 %n 秒视为相同：压缩包记录的时间只精确到 %n 秒。</source>
        <translation>
            <numerusform> %n초 이내의 차이는 같은 것으로 봅니다. 압축 파일은 시간을 %n초 단위로만 기록합니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n 个项目无法读取，未能比较。</source>
        <translation>
            <numerusform>항목 %n개를 읽을 수 없어 비교하지 못했습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopPlatform</name>
    <message>
        <location filename="../src/platform/DesktopPlatform.cpp" line="+108"/>
        <source>没有安装应用「%@」。</source>
        <translation>“%@” 프로그램이 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法从「%@」的描述中得到可运行的命令。</source>
        <translation>“%@”의 설명에서 실행할 수 있는 명령을 얻을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法启动「%@」。</source>
        <translation>“%@”을(를) 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>EditFlow</name>
    <message>
        <location filename="../src/operations/EditFlow.cpp" line="+33"/>
        <source>编辑</source>
        <translation>편집</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择要编辑的文件。</source>
        <translation>먼저 편집할 파일을 선택하십시오.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+7"/>
        <source>无法编辑</source>
        <translation>편집할 수 없음</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>没有应用能打开「%@」这类文件（%@）。</source>
        <translation>“%@”과(와) 같은 종류의 파일(%@)을 열 수 있는 프로그램이 없습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%@」没有打开。</source>
        <translation>“%@”을(를) 열지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <location filename="../src/core/EngineProcess.cpp" line="+196"/>
        <source>无法启动 7zz。</source>
        <translation>7zz를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>找不到 7zz：%@</source>
        <translation>7zz를 찾을 수 없습니다: %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+26"/>
        <source>无法运行 7zz：%@</source>
        <translation>7zz를 실행할 수 없습니다: %@</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>「%@」不是普通文件（可能是命名管道或设备），7-Zip 不能读取它。</source>
        <translation>“%@”은(는) 일반 파일이 아니므로(명명된 파이프나 장치일 수 있음) 7-Zip에서 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>此系统上不能以数据流方式读取压缩包。</source>
        <translation type="vanished">이 시스템에서는 압축 파일을 스트림으로 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>EngineErrors</name>
    <message>
        <location filename="../src/core/EngineErrors.cpp" line="+527"/>
        <source>「%1」的数据已损坏（校验和不符）。</source>
        <translation>“%1”의 데이터가 손상되었습니다(체크섬 불일치).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据已损坏。</source>
        <translation>“%1”의 데이터가 손상되었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」无法解开：密码不对，或数据已损坏。</source>
        <translation>“%1”을(를) 풀 수 없습니다: 암호가 틀렸거나 데이터가 손상되었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的密码不对。</source>
        <translation>“%1”의 암호가 틀렸습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开「%1」：密码不对，或压缩包已损坏。</source>
        <translation>“%1”을(를) 열 수 없습니다: 암호가 틀렸거나 압축 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」使用了 7zz 不支持的压缩方法。</source>
        <translation>“%1”은(는) 7zz가 지원하지 않는 압축 방식을 사용합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」使用了 7zz 不支持的功能。</source>
        <translation>“%1”은(는) 7zz가 지원하지 않는 기능을 사용합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的文件头已损坏。</source>
        <translation>“%1”의 헤더가 손상되었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」不是压缩包，或者是 7zz 不认识的格式。</source>
        <translation>“%1”은(는) 압축 파일이 아니거나 7zz가 모르는 형식입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」不是有效的 %2 压缩包。</source>
        <translation>“%1”은(는) 올바른 %2 압축 파일이 아닙니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」已损坏，无法作为 %2 压缩包打开。</source>
        <translation>“%1”이(가) 손상되어 %2 압축 파일로 열 수 없습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%1」所在的分卷不全：缺少后面的分卷，或某一卷不完整。</source>
        <translation>“%1”의 분할 볼륨이 완전하지 않습니다: 뒤쪽 볼륨이 없거나 일부가 불완전합니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%1」不完整：数据提前结束。</source>
        <translation>“%1”이(가) 불완전합니다: 데이터가 일찍 끝납니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>缺少分卷「%1」。</source>
        <translation>볼륨 “%1”이(가) 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开分卷「%1」。</source>
        <translation>볼륨 “%1”을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据不在这些分卷中：可能缺少分卷。</source>
        <translation>“%1”의 데이터가 이 볼륨들에 없습니다: 볼륨이 빠졌을 수 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」缺少开头的部分：它可能是分卷压缩包中后面的一卷。</source>
        <translation>“%1”의 앞부분이 없습니다: 분할 압축 파일의 뒤쪽 볼륨일 수 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法确认「%1」从哪里开始：前面可能缺少数据。</source>
        <translation>“%1”이(가) 어디서 시작하는지 확인할 수 없습니다: 앞부분 데이터가 빠졌을 수 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」的数据之后还有多余的内容。</source>
        <translation>“%1”의 데이터 뒤에 불필요한 내용이 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」中的压缩包前面还有其他数据。</source>
        <translation>“%1” 안의 압축 파일 앞에 다른 데이터가 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>链接「%1」指向「%2」，会写到解压位置之外，已跳过。</source>
        <translation>링크 “%1”이(가) 압축 풀기 위치 밖의 “%2”을(를) 가리키므로 건너뛰었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>链接「%1」（指向「%2」）要经由另一个链接写入，可能写到解压位置之外，已跳过。</source>
        <translation>링크 “%1”(“%2”을(를) 가리킴)은(는) 다른 링크를 거쳐 쓰이므로 압축 풀기 위치 밖에 쓰일 수 있어 건너뛰었습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%1」是指向符号链接的硬链接，已跳过。</source>
        <translation>“%1”은(는) 심볼릭 링크를 가리키는 하드 링크이므로 건너뛰었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法写入「%1」。</source>
        <translation>“%1”에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建文件夹「%1」。</source>
        <translation>폴더 “%1”을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建目标文件夹「%1」。</source>
        <translation>대상 폴더 “%1”을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法替换已有的「%1」。</source>
        <translation>기존 “%1”을(를) 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建链接「%1」。</source>
        <translation>링크 “%1”을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法设置「%1」的属性。</source>
        <translation>“%1”의 속성을 설정할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法读取「%1」。</source>
        <translation>“%1”을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法打开「%1」。</source>
        <translation>“%1”을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法创建文件「%1」。</source>
        <translation>파일 “%1”을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法用新写好的压缩包替换「%1」。</source>
        <translation>새로 쓴 압축 파일로 “%1”을(를) 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」是只读文件。</source>
        <translation>“%1”은(는) 읽기 전용 파일입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有与压缩包同名的文件夹。</source>
        <translation>압축 파일과 같은 이름의 폴더가 이미 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>不能把压缩包加入它自己。</source>
        <translation>압축 파일을 자기 자신에 추가할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>要加入的项目中有多个名为「%1」的项目。</source>
        <translation>추가할 항목 중 “%1”(이)라는 이름의 항목이 여러 개 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包中有多个名为「%1」的项目。</source>
        <translation>압축 파일에 “%1”(이)라는 이름의 항목이 여러 개 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%1」超过了这种格式 4 GB 的上限。</source>
        <translation>“%1”이(가) 이 형식의 4GB 한도를 넘습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7zz 不能对「%1」这种压缩包执行这项操作。</source>
        <translation>7zz는 “%1” 같은 형식의 압축 파일에 이 작업을 할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7zz 不能修改分卷压缩包「%1」。</source>
        <translation>7zz는 분할 압축 파일 “%1”을(를) 변경할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内存不足。</source>
        <translation>메모리가 부족합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解压「%1」需要的内存超过了允许的上限，已跳过。</source>
        <translation>“%1”의 압축을 풀려면 허용된 한도보다 많은 메모리가 필요하여 건너뛰었습니다.</translation>
    </message>
</context>
<context>
    <name>EngineOutcome</name>
    <message>
        <location filename="../src/core/EngineOutcome.cpp" line="+131"/>
        <source>压缩包的数据之后还有多余的内容，已忽略。</source>
        <translation>압축 파일 데이터 뒤에 여분의 내용이 있어 무시했습니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>7zz 已被终止（信号 %1）</source>
        <translation>7zz가 종료되었습니다(시그널 %1)</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>压缩包不完整：数据提前结束</source>
        <translation>압축 파일이 불완전합니다: 데이터가 일찍 끝납니다</translation>
    </message>
    <message>
        <source>测试发现错误</source>
        <translation type="vanished">테스트에서 오류 발견</translation>
    </message>
    <message>
        <source>测试发现错误：%@</source>
        <translation type="vanished">테스트에서 오류 발견: %@</translation>
    </message>
    <message>
        <source>测试通过</source>
        <translation type="vanished">테스트 통과</translation>
    </message>
    <message>
        <source>测试通过：%1，%2</source>
        <translation type="vanished">테스트 통과: %1, %2</translation>
    </message>
    <message numerus="yes">
        <location line="+242"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>압축 파일 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln 个文件</source>
        <translation>
            <numerusform>파일 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>测试通过：%Ln 个文件</source>
        <translation type="vanished">
            <numerusform>테스트 통과: 파일 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-192"/>
        <source>另有 %n 处问题，详见详细信息。</source>
        <translation>
            <numerusform>문제가 %n개 더 있습니다. 자세한 정보를 보십시오.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>无法启动 7zz。</source>
        <translation>7zz를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>7zz 报告了错误。</source>
        <translation>7zz가 오류를 보고했습니다.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>压缩包有错误。</source>
        <translation>압축 파일에 오류가 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包有错误：%@</source>
        <translation>압축 파일에 오류가 있습니다: %@</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>压缩包没有错误。</source>
        <translation>압축 파일에 오류가 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1都没有错误：%2。</source>
        <translation>%1에 오류가 없습니다: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>压缩包没有错误：%Ln 个文件。</source>
        <translation>
            <numerusform>압축 파일에 오류가 없습니다: 파일 %Ln개.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>警告：%@</source>
        <translation>경고: %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7zz 的报告：</source>
        <translation>7zz 보고:</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>解压出错</source>
        <translation>압축 풀기 오류</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩出错</source>
        <translation>압축 오류</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名失败</source>
        <translation>이름 바꾸기 실패</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除失败</source>
        <translation>삭제 실패</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>密码错误</source>
        <translation>잘못된 암호</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入正确的密码后重试。</source>
        <translation>올바른 암호를 입력한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <location filename="../src/panes/Entry.cpp" line="+97"/>
        <source>是</source>
        <translation>예</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>否</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>EntryModel</name>
    <message>
        <location filename="../src/ui/EntryModel.cpp" line="+40"/>
        <source>名称</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大小</source>
        <translation>크기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩后大小</source>
        <translation>압축된 크기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>修改时间</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>创建时间</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>属性</source>
        <translation>특성</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>方法</source>
        <translation>방식</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>加密</source>
        <translation>암호화됨</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>注释</source>
        <translation>주석</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>所在文件夹</source>
        <translation>위치</translation>
    </message>
</context>
<context>
    <name>ExtractConflicts</name>
    <message>
        <location filename="../src/operations/ExtractConflicts.cpp" line="+293"/>
        <source>是</source>
        <translation>예</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全是</source>
        <translation>모두 예</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>否</source>
        <translation>아니요</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全否</source>
        <translation>모두 아니요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名</source>
        <translation>자동으로 이름 바꾸기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全部自动重命名</source>
        <translation>모두 자동으로 이름 바꾸기</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>目标文件夹已包含同名文件：
%@</source>
        <translation>대상 폴더에 같은 이름의 파일이 이미 있습니다:
%@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是否用压缩包中的文件替换已有文件？</source>
        <translation>기존 파일을 압축 파일에 있는 파일로 바꾸시겠습니까?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>确认文件替换</source>
        <translation>파일 바꾸기 확인</translation>
    </message>
</context>
<context>
    <name>ExtractDialog</name>
    <message>
        <location filename="../src/ui/ExtractDialog.cpp" line="+52"/>
        <location line="+8"/>
        <source>解压：%@</source>
        <translation>압축 풀기: %@</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+162"/>
        <source>解压到：</source>
        <translation>압축 풀 위치:</translation>
    </message>
    <message>
        <location line="-148"/>
        <source>「*」会替换成各压缩包的名称</source>
        <translation>“*”는 각 압축 파일의 이름으로 바뀝니다</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在检查目标文件夹…</source>
        <translation>대상 폴더 확인 중…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>路径模式：</source>
        <translation>경로 방식:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消除重复的根文件夹</source>
        <translation>중복된 루트 폴더 제거</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>覆盖方式：</source>
        <translation>덮어쓰기 방식:</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>只解压选中的 %Ln 个项目</source>
        <translation>
            <numerusform>선택한 %Ln개 항목만 압축 풀기</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>密码</source>
        <translation>암호</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>显示密码</source>
        <translation>암호 표시</translation>
    </message>
</context>
<context>
    <name>ExtractFlow</name>
    <message>
        <location filename="../src/operations/ExtractFlow.cpp" line="+209"/>
        <source>密码错误</source>
        <translation>잘못된 암호</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入正确的密码后重试。</source>
        <translation>올바른 암호를 입력한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <location line="+88"/>
        <location line="+398"/>
        <source>解压失败</source>
        <translation>압축 풀기 실패</translation>
    </message>
    <message>
        <location line="-385"/>
        <location line="+400"/>
        <source>正在解压 %@</source>
        <translation>%@ 압축 푸는 중</translation>
    </message>
    <message>
        <location line="-317"/>
        <source>这些项目已解压，但未能放到「%@」中：
%@</source>
        <translation>다음 항목은 압축을 풀었지만 “%@”에 넣지 못했습니다:
%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>它们留在「%@」中。</source>
        <translation>해당 항목은 “%@”에 남아 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解压未全部完成</source>
        <translation>압축 풀기가 완전히 끝나지 않음</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>解压</source>
        <translation>압축 풀기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包。</source>
        <translation>먼저 압축 파일을 선택하십시오.</translation>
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
        <translation>압축을 풀었지만 경고가 있습니다</translation>
    </message>
</context>
<context>
    <name>ExtractOptions</name>
    <message>
        <location filename="../src/options/ExtractOptions.cpp" line="+10"/>
        <source>提示覆盖</source>
        <translation>덮어쓰기 전에 묻기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>直接覆盖</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>跳过已有文件</source>
        <translation>기존 파일 건너뛰기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名新文件</source>
        <translation>압축 푼 파일 이름 바꾸기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动重命名已有文件</source>
        <translation>기존 파일 이름 바꾸기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>完整路径</source>
        <translation>전체 경로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无路径</source>
        <translation>경로 없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>绝对路径</source>
        <translation>절대 경로</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>从当前文件夹起的路径</source>
        <translation>현재 폴더부터의 경로</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>압축 파일 %Ln개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtractSafety</name>
    <message numerus="yes">
        <location filename="../src/operations/ExtractSafety.cpp" line="+27"/>
        <source>……以及另外 %Ln 项</source>
        <translation>
            <numerusform>…외 %Ln개 항목</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>写到所选文件夹之外</source>
        <translation>선택한 폴더 밖에 쓰기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>以下项目将写到所选文件夹之外：
%@</source>
        <translation>다음 항목은 선택한 폴더 밖에 기록됩니다:
%@</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>仍然解压</source>
        <translation>그래도 압축 풀기</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>以下链接指向目标文件夹之外，未解压：
%@</source>
        <translation>다음 링크는 대상 폴더 밖을 가리키므로 압축을 풀지 않았습니다:
%@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>以下项目的路径经过压缩包中的链接，未解压：
%@</source>
        <translation>다음 항목의 경로는 압축 파일 안의 링크를 거치므로 압축을 풀지 않았습니다:
%@</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>部分项目未解压</source>
        <translation>일부 항목의 압축을 풀지 않았습니다</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <location filename="../src/operations/FileOps.cpp" line="+101"/>
        <source>普通文件</source>
        <translation>일반 파일</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件夹</source>
        <translation>폴더</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>符号链接</source>
        <translation>심볼릭 링크</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>命名管道</source>
        <translation>명명된 파이프</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>设备文件</source>
        <translation>장치 파일</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>套接字</source>
        <translation>소켓</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」是%@。</source>
        <translation>“%@” 항목은 %@입니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>只能复制普通文件、文件夹和符号链接。</source>
        <translation> 일반 파일, 폴더, 심볼릭 링크만 복사할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../src/operations/ArchiveRewrite.cpp" line="-768"/>
        <location filename="../src/operations/FileOps.cpp" line="+5"/>
        <source>已取消。</source>
        <translation>취소했습니다.</translation>
    </message>
    <message>
        <location filename="../src/operations/FileOps.cpp" line="+113"/>
        <source>「%@」：%@</source>
        <translation>“%@”: %@</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>目标文件夹在它自己之内。</source>
        <translation>대상 폴더가 원본 폴더 안에 있습니다.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>「%@」是失效的符号链接。</source>
        <translation>“%@”은(는) 끊어진 심볼릭 링크입니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%@」不存在。</source>
        <translation>“%@”이(가) 없습니다.</translation>
    </message>
</context>
<context>
    <name>FileSource</name>
    <message>
        <location filename="../src/core/ViewDocument.cpp" line="+48"/>
        <source>这不是普通文件（可能是文件夹、命名管道或设备），不能查看。</source>
        <translation>일반 파일이 아니므로(폴더, 명명된 파이프나 장치일 수 있음) 볼 수 없습니다.</translation>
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
        <translation>“%@”은(는) 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>只能读取普通文件。</source>
        <translation> 일반 파일만 읽을 수 있습니다.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>不会写入它。</source>
        <translation> 이 항목에는 쓰지 않습니다.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>已取消。</source>
        <translation>취소했습니다.</translation>
    </message>
    <message>
        <location line="+137"/>
        <location line="+67"/>
        <source>无法创建文件夹「%@」。</source>
        <translation>“%@” 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>没有找到分卷，没有合并任何内容。</source>
        <translation>분할 파일을 찾지 못해 아무것도 합치지 않았습니다.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>不会通过它写入。</source>
        <translation> 이 링크를 통해서는 쓰지 않습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>只能覆盖普通文件。</source>
        <translation> 일반 파일만 바꿀 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>FolderAccess</name>
    <message>
        <location filename="../src/operations/FolderAccess.cpp" line="+87"/>
        <source>Ondrale 需要访问「%@」才能继续。请点「授权访问」（选择上层文件夹，例如个人文件夹，可一次授权全部）。</source>
        <translation>Ondrale에서 계속하려면 “%@”에 접근할 수 있어야 합니다. “접근 허용”을 누르십시오(홈 폴더처럼 더 상위에 있는 폴더를 선택하면 한 번에 모두 허용됩니다).</translation>
    </message>
</context>
<context>
    <name>FunctionKeyBar</name>
    <message>
        <location filename="../src/ui/FunctionKeyBar.cpp" line="+22"/>
        <source>查看</source>
        <translation>보기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑</source>
        <translation>편집</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制</source>
        <translation>복사</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动</source>
        <translation>이동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件夹</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>ItemsFlow</name>
    <message>
        <location filename="../src/operations/ItemsFlow.cpp" line="-206"/>
        <source>名称不能为空。</source>
        <translation>이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能是“.”或“..”。</source>
        <translation>이름은 “.”이나 “..”일 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能包含“/”。</source>
        <translation>이름에 “/”를 넣을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称不能包含空字符。</source>
        <translation>이름에 널 문자를 넣을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩包里的名称不能包含换行符或无法识别的字符：7zz 会把它们显示成别的字符。</source>
        <translation>압축 파일 안의 이름에는 줄 바꿈이나 읽을 수 없는 문자를 넣을 수 없습니다. 7zz가 이를 다른 문자로 표시하기 때문입니다.</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+8"/>
        <source>重命名</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新名称：</source>
        <translation>새 이름:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <location line="+21"/>
        <location line="+21"/>
        <location line="+19"/>
        <source>重命名失败</source>
        <translation>이름 바꾸기 실패</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>此文件夹中已有名为「%@」的项目。</source>
        <translation>이 폴더에 이미 “%@”(이)라는 항목이 있습니다.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>压缩包中有多个名为「%@」的项目，7zz 无法只改其中一个。压缩包没有改变。</source>
        <translation>압축 파일에 “%@”(이)라는 항목이 여러 개 있어 7zz가 그중 하나만 이름을 바꿀 수 없습니다. 압축 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在重命名</source>
        <translation>이름 바꾸는 중</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>7zz 没有找到「%@」，压缩包里没有改名。</source>
        <translation>7zz가 “%@”을(를) 찾지 못해 압축 파일 안에서 아무것도 이름을 바꾸지 않았습니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>新建文件夹</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>新建文件</source>
        <translation>새 파일</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>名称：</source>
        <translation>이름:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新建文本文档.txt</source>
        <translation>새 텍스트 문서.txt</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+15"/>
        <source>已存在</source>
        <translation>이미 있음</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+15"/>
        <location line="+16"/>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+15"/>
        <source>确认删除</source>
        <translation>삭제 확인</translation>
    </message>
    <message numerus="yes">
        <location line="-15"/>
        <source>将 %Ln 个项目移到废纸篓？</source>
        <translation>
            <numerusform>%Ln개 항목을 휴지통으로 이동하시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>从压缩包中删除 %Ln 个项目？此操作不可撤销。</source>
        <translation>
            <numerusform>압축 파일에서 %Ln개 항목을 삭제하시겠습니까? 이 작업은 되돌릴 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+32"/>
        <source>正在删除</source>
        <translation>삭제 중</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>确认永久删除</source>
        <translation>영구 삭제 확인</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>永久删除 %Ln 个项目？它们不会移到废纸篓，此操作不可撤销。</source>
        <translation>
            <numerusform>%Ln개 항목을 영구 삭제하시겠습니까? 휴지통으로 이동하지 않으며, 이 작업은 되돌릴 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>永久删除</source>
        <translation>영구 삭제</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%@：%@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>未能全部删除</source>
        <translation>일부를 삭제하지 못함</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些项目没有删除或没有删完：</source>
        <translation>다음 항목은 삭제되지 않았거나 완전히 삭제되지 않았습니다:</translation>
    </message>
</context>
<context>
    <name>JobView</name>
    <message>
        <location filename="../src/ui/JobView.cpp" line="+25"/>
        <source>正在计算…</source>
        <translation>계산 중…</translation>
    </message>
</context>
<context>
    <name>KeyCommand</name>
    <message>
        <location filename="../src/operations/KeyCommand.cpp" line="+35"/>
        <source>打开所选项目</source>
        <translation>선택한 항목 열기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示属性</source>
        <translation>속성 표시</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在压缩包内浏览</source>
        <translation>압축 파일 안 탐색</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用默认应用打开</source>
        <translation>기본 프로그램으로 열기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重命名</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用编辑器打开</source>
        <translation>편집기로 열기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制（到另一栏）</source>
        <translation>복사(다른 패널로)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动（到另一栏）</source>
        <translation>이동(다른 패널로)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新建文件夹</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示或隐藏双栏</source>
        <translation>두 번째 패널 표시/숨기기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>切换到另一栏</source>
        <translation>다른 패널로 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上层文件夹</source>
        <translation>상위 폴더</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location line="+1"/>
        <source>移到废纸篓</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+1"/>
        <source>永久删除</source>
        <translation>영구 삭제</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>选择或取消选择当前项目，移到下一项</source>
        <translation>현재 항목 선택/선택 해제 후 다음 항목으로 이동</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>当前项目的菜单</source>
        <translation>현재 항목의 메뉴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>筛选显示的项目</source>
        <translation>표시할 항목 필터</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>清除筛选，停止搜索或读取</source>
        <translation>필터 지우기, 검색 또는 읽기 중지</translation>
    </message>
    <message>
        <source>清除筛选，停止搜索</source>
        <translation type="vanished">필터 지우기, 검색 중지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件夹历史</source>
        <translation>폴더 기록</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前往收藏位置 1–9</source>
        <translation>즐겨찾기 1–9로 이동</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>把当前位置存为收藏位置 1–9</source>
        <translation>현재 위치를 즐겨찾기 1–9로 저장</translation>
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
        <translation>백그라운드 작업</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>后台任务仍在进行。要停止并退出吗？</source>
        <translation>백그라운드 작업이 아직 실행 중입니다. 작업을 중지하고 끝내시겠습니까?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>停止并退出</source>
        <translation>중지 후 끝내기</translation>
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
        <translation>압축 풀기 실패</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>正在解压 %@</source>
        <translation>%@ 압축 푸는 중</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+48"/>
        <source>解压未全部完成</source>
        <translation>압축 풀기가 완전히 끝나지 않음</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法打开</source>
        <translation>열 수 없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7zz 没有把「%@」解压成文件。</source>
        <translation>7zz가 “%@”을(를) 파일로 풀지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>MemberStream</name>
    <message>
        <location filename="../src/core/MemberStream.cpp" line="+102"/>
        <source>无法读取「%@」：密码错误，或需要密码。</source>
        <translation>“%@”을(를) 읽을 수 없습니다: 암호가 틀렸거나 암호가 필요합니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>7zz 在压缩包中找不到「%@」。</source>
        <translation>7zz가 압축 파일에서 “%@”을(를) 찾을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>NameDecoding</name>
    <message>
        <location filename="../src/core/NameDecoding.cpp" line="+234"/>
        <source>自动</source>
        <translation>자동</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GBK（简体中文）</source>
        <translation>GBK(중국어 간체)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Big5（繁体中文）</source>
        <translation>Big5(중국어 번체)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shift-JIS（日文）</source>
        <translation>Shift-JIS(일본어)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CP949（韩文）</source>
        <translation>CP949(한국어)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CP866（俄文）</source>
        <translation>CP866(러시아어)</translation>
    </message>
</context>
<context>
    <name>OpenArchiveDialog</name>
    <message>
        <location filename="../src/ui/OpenArchiveDialog.cpp" line="+9"/>
        <source>打开压缩包…</source>
        <translation>압축 파일 열기…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>压缩包</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所有文件</source>
        <translation>모든 파일</translation>
    </message>
</context>
<context>
    <name>OptionsView</name>
    <message>
        <location filename="../src/ui/OptionsView.cpp" line="+59"/>
        <source>系统</source>
        <translation>시스템</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale</source>
        <translation>Ondrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件管理器</source>
        <translation>파일 관리자</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件夹</source>
        <translation>폴더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>语言</source>
        <translation>언어</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>显示「..」项</source>
        <translation>“..” 항목 표시</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示隐藏文件</source>
        <translation>숨김 파일 표시</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>整行选择</source>
        <translation>행 전체 선택</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>显示网格线</source>
        <translation>격자선 표시</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>双栏时在下方显示功能键（F4–F8）</source>
        <translation>이중 패널일 때 아래쪽에 기능 키(F4–F8) 표시</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>（macOS 表格始终整行选择）</source>
        <translation>(표에서는 항상 행 전체가 선택됩니다)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>在桌面的文件管理器中显示解压结果</source>
        <translation>압축을 푼 결과를 데스크톱의 파일 관리자에서 보기</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>不勾选时，解压好的文件夹显示在 Ondrale 的另一栏中。</source>
        <translation>선택하지 않으면 압축을 푼 폴더가 Ondrale의 다른 창에 표시됩니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>系统临时文件夹</source>
        <translation>시스템 임시 폴더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>指定位置</source>
        <translation>지정한 위치</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>工作文件夹：</source>
        <translation>작업 폴더:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>用于从压缩包中拖出或打开文件时的临时解压。</source>
        <translation>압축 파일에서 파일을 끌어 내거나 열 때 임시로 압축을 푸는 데 사용됩니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>选择工作文件夹</source>
        <translation>작업 폴더 선택</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>跟随系统</source>
        <translation>시스템 설정 따르기</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>语言：</source>
        <translation>언어:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>更改语言后需要重新启动应用。</source>
        <translation>언어를 바꾸면 프로그램을 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>需要重新启动</source>
        <translation>다시 시작 필요</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新的语言将在重新启动后生效。现在重新启动吗？</source>
        <translation>새 언어는 다시 시작한 후에 적용됩니다. 지금 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>立即重新启动</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>设置</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>PaneMenu</name>
    <message>
        <location filename="../src/ui/PaneMenu.cpp" line="+22"/>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在内部打开</source>
        <translation>내부에서 열기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在外部打开</source>
        <translation>외부에서 열기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编辑</source>
        <translation>편집</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解压…</source>
        <translation>압축 풀기…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>测试</source>
        <translation>테스트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>添加到压缩包…</source>
        <translation>압축 파일에 추가…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到…</source>
        <translation>다른 위치로 복사…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动到…</source>
        <translation>다른 위치로 이동…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>永久删除…</source>
        <translation>영구 삭제…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>*（全部）</source>
        <translation>*(전체)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>属性</source>
        <translation>속성</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>解压到同名文件夹</source>
        <translation>같은 이름의 폴더에 압축 풀기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压到「%@」</source>
        <translation>“%@”에 압축 풀기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解压到各自的文件夹</source>
        <translation>각각의 폴더에 압축 풀기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解压到此处</source>
        <translation>여기에 압축 풀기</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>文件名编码</source>
        <translation>파일 이름 인코딩</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>自动（%@）</source>
        <translation>자동(%@)</translation>
    </message>
</context>
<context>
    <name>PaneView</name>
    <message>
        <location filename="../src/ui/PaneView.cpp" line="+265"/>
        <source>没有匹配的项目</source>
        <translation>일치하는 항목 없음</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件夹不存在</source>
        <translation>폴더가 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有权限读取此文件夹</source>
        <translation>이 폴더를 읽을 권한이 없습니다</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <location filename="../src/panes/Panel.cpp" line="+200"/>
        <location line="+879"/>
        <source>路径不存在</source>
        <translation>경로가 없음</translation>
    </message>
    <message>
        <location line="-878"/>
        <source>「%@」不存在，显示的是「%@」。</source>
        <translation>“%@”이(가) 없어 대신 “%@”을(를) 표시합니다.</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>从第一卷「%@」打开</source>
        <translation>첫 번째 볼륨 “%@”에서 열었습니다</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>无法作为压缩包打开</source>
        <translation>압축 파일로 열 수 없음</translation>
    </message>
    <message>
        <location line="-140"/>
        <location line="+402"/>
        <location line="+16"/>
        <source>无法打开</source>
        <translation>열 수 없음</translation>
    </message>
    <message>
        <location line="-417"/>
        <location line="+418"/>
        <source>「%@」不是普通文件，不能作为压缩包打开。</source>
        <translation>“%@”은(는) 일반 파일이 아니므로 압축 파일로 열 수 없습니다.</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>压缩包还在读取中</source>
        <translation>아카이브를 아직 읽는 중입니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%@」还没有读完，读完之后才能处理其中的项目。按 Esc 可以停止读取。</source>
        <translation>“%@”을(를) 아직 다 읽지 않았습니다. 다 읽은 후에 항목을 처리할 수 있습니다. Esc 키를 누르면 읽기를 중지합니다.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>「%@」的名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>“%@”의 이름이 올바른 UTF-8 텍스트가 아니어서 경로로 지정할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <location filename="../src/ui/ProgressPanel.cpp" line="+56"/>
        <source>后台</source>
        <translation>백그라운드</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+154"/>
        <source>暂停</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <location line="-153"/>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>已用时间：</source>
        <translation>경과 시간:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>总大小：</source>
        <translation>전체 크기:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>剩余时间：</source>
        <translation>남은 시간:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>速度：</source>
        <translation>속도:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件：</source>
        <translation>파일:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已处理：</source>
        <translation>처리됨:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>压缩率：</source>
        <translation>압축률:</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>（已暂停）</source>
        <translation> (일시 중지됨)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>继续</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>QtQuestions</name>
    <message>
        <location filename="../src/ui/QtQuestions.cpp" line="+95"/>
        <location line="+14"/>
        <source>详细信息</source>
        <translation>자세히</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>隐藏详细信息</source>
        <translation>자세히 숨기기</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <location line="+22"/>
        <location line="+108"/>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>授权访问</source>
        <translation>접근 허용</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>选择</source>
        <translation>선택</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+72"/>
        <source>搜索</source>
        <translation>검색</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>在此文件夹及其所有子文件夹中查找。</source>
        <translation>이 폴더와 그 아래 모든 폴더에서 찾습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在压缩包的此文件夹及其所有子文件夹中查找。</source>
        <translation>압축 파일의 이 폴더와 그 아래 모든 폴더에서 찾습니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>名称中的文字，或 *.txt 之类的通配符</source>
        <translation>이름에 들어 있는 텍스트 또는 *.txt 같은 와일드카드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名称(&amp;N)：</source>
        <translation>이름(&amp;N):</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+24"/>
        <source>不限</source>
        <translation>제한 없음</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>大小(&amp;S)：</source>
        <translation>크기(&amp;S):</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>修改日期(&amp;M)：</source>
        <translation>수정한 날짜(&amp;M):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>同时搜索压缩包内的项目(&amp;A)</source>
        <translation>압축 파일 안의 항목도 검색(&amp;A)</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <location filename="../src/core/Questions.cpp" line="+9"/>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+15"/>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>「%@」已加密</source>
        <translation>“%@”이(가) 암호화되어 있음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>输入密码</source>
        <translation>암호 입력</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>输入的密码不能打开「%@」。</source>
        <translation>입력한 암호로 “%@”을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>密码错误</source>
        <translation>잘못된 암호</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>重试</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <location filename="../src/ui/RenameDialog.cpp" line="+69"/>
        <source>原名称</source>
        <translation>원래 이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新名称</source>
        <translation>새 이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>问题</source>
        <translation>문제</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>批量重命名</source>
        <translation>여러 항목 이름 바꾸기</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>[N] 名称（不含扩展名）&#x3000;[E] 扩展名&#x3000;[N2-5] 名称的第 2 到第 5 个字符&#x3000;[C] 计数器&#x3000;[C:3] 三位数的计数器
[Y] 年&#x3000;[M] 月&#x3000;[D] 日&#x3000;[h] 时&#x3000;[m] 分&#x3000;[s] 秒（修改时间）&#x3000;[[ 表示字符「[」</source>
        <translation>[N] 이름(확장자 제외)   [E] 확장자   [N2-5] 이름의 2~5번째 문자   [C] 카운터   [C:3] 세 자리 카운터
[Y] 연   [M] 월   [D] 일   [h] 시   [m] 분   [s] 초(수정한 시간)   [[ 문자 “[”</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>名称模式：</source>
        <translation>이름 패턴:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>[N] 名称</source>
        <translation>[N] 이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[E] 扩展名</source>
        <translation>[E] 확장자</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[C] 计数器</source>
        <translation>[C] 카운터</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日期</source>
        <translation>날짜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>时间</source>
        <translation>시간</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>起始：</source>
        <translation>시작:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>步长：</source>
        <translation>증가:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>位数：</source>
        <translation>자릿수:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>计数器：</source>
        <translation>카운터:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>正则表达式</source>
        <translation>정규식</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换文本中的 \1 到 \9 代表括号捕获的内容。</source>
        <translation>바꿀 텍스트의 \1~\9는 괄호로 캡처한 내용을 나타냅니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换为：</source>
        <translation>바꿀 내용:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>查找：</source>
        <translation>찾기:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>不变</source>
        <translation>그대로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>小写</source>
        <translation>소문자</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>大写</source>
        <translation>대문자</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>每个词首字母大写</source>
        <translation>각 단어의 첫 글자를 대문자로</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大小写：</source>
        <translation>대/소문자:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重命名</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message numerus="yes">
        <location line="+60"/>
        <source>%Ln 个项目将重命名。</source>
        <translation>
            <numerusform>%Ln개 항목의 이름을 바꿉니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln 个项目有问题（已标出），解决之前不能重命名。</source>
        <translation>
            <numerusform> %Ln개 항목에 문제가 있습니다(표시됨). 해결하기 전에는 이름을 바꿀 수 없습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameFlow</name>
    <message numerus="yes">
        <location filename="../src/operations/RenameFlow.cpp" line="+105"/>
        <source>……等 %Ln 个</source>
        <translation>
            <numerusform>… 등 모두 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>批量重命名</source>
        <translation>여러 항목 이름 바꾸기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>请先选择要重命名的项目。</source>
        <translation>먼저 이름을 바꿀 항목을 선택하십시오.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>搜索结果中的项目可能位于不同的文件夹，不能一起重命名。请在它们所在的文件夹中重命名。</source>
        <translation>검색 결과의 항목은 서로 다른 폴더에 있을 수 있으므로 한꺼번에 이름을 바꿀 수 없습니다. 항목이 있는 폴더에서 이름을 바꾸십시오.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>压缩包中有多个成员与这些项目同名，7zz 无法只改其中一个，已略过：</source>
        <translation>압축 파일에 다음 항목과 이름이 같은 항목이 여러 개 있어 7zz가 그중 하나만 이름을 바꿀 수 없으므로 건너뛰었습니다:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>新名称与原名称相同，没有需要重命名的项目。</source>
        <translation>새 이름이 원래 이름과 같아 이름을 바꿀 항목이 없습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」→「%@」：%@</source>
        <translation>“%@” → “%@”: %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>这些项目无法重命名，没有改动任何项目：</source>
        <translation>다음 항목의 이름을 바꿀 수 없어 아무것도 변경하지 않았습니다:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法重命名</source>
        <translation>이름을 바꿀 수 없음</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>正在撤销重命名</source>
        <translation>이름 바꾸기 실행 취소 중</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+90"/>
        <source>正在重命名</source>
        <translation>이름 바꾸는 중</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>%@ → %@</source>
        <translation>%@ → %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%@」没有改名为「%@」：%@</source>
        <translation>“%@”의 이름을 “%@”(으)로 바꾸지 못했습니다: %@</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>已重命名 %Ln 个项目。</source>
        <translation>
            <numerusform>%Ln개 항목의 이름을 바꿨습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln 个项目保留原名。</source>
        <translation>
            <numerusform> %Ln개 항목은 원래 이름을 유지했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已重命名：</source>
        <translation>이름을 바꾼 항목:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保留原名：</source>
        <translation>원래 이름을 유지한 항목:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%@」没能改回原名，现在名为「%@」。</source>
        <translation>“%@”을(를) 원래 이름으로 되돌리지 못해 지금은 이름이 “%@”입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重命名已取消</source>
        <translation>이름 바꾸기 취소됨</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+59"/>
        <source>重命名失败</source>
        <translation>이름 바꾸기 실패</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7zz 没有给这些项目改名：</source>
        <translation>7zz가 다음 항목의 이름을 바꾸지 않았습니다:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>撤销上次重命名</source>
        <translation>마지막 이름 바꾸기 실행 취소</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有可以撤销的重命名。</source>
        <translation>실행 취소할 이름 바꾸기가 없습니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>「%@」已不在，或已换成另一个项目</source>
        <translation>“%@”이(가) 없어졌거나 다른 항목으로 바뀌었습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有另一个项目名为「%@」</source>
        <translation>“%@”(이)라는 다른 항목이 이미 있습니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」在上次重命名之后有了改动，无法撤销：</source>
        <translation>마지막 이름 바꾸기 이후 폴더 “%@”이(가) 바뀌어 실행 취소할 수 없습니다:</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>把「%@」中 %Ln 个项目改回原来的名称？</source>
        <translation>
            <numerusform>“%@”에 있는 %Ln개 항목을 원래 이름으로 되돌리시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>撤销</source>
        <translation>실행 취소</translation>
    </message>
</context>
<context>
    <name>RenamePlan</name>
    <message>
        <location filename="../src/operations/RenamePlan.cpp" line="+88"/>
        <source>模式中的「[」没有对应的「]」；字面的「[」请写作「[[」。</source>
        <translation>패턴의 “[”에 짝이 되는 “]”가 없습니다. 문자 “[”는 “[[”로 쓰십시오.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>无法识别占位符「[%@]」。</source>
        <translation>자리 표시자 “[%@]”을(를) 인식할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>正则表达式有误：%@</source>
        <translation>정규식 오류: %@</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>此项目没有修改时间。</source>
        <translation>이 항목에는 수정한 시간이 없습니다.</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>名称超过 255 字节。</source>
        <translation>이름이 255바이트를 넘습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称首尾有空格：选中的项目里有按代码页存储的名称，7zz 无法在同一次改名中接受它。</source>
        <translation>이름 앞뒤에 공백이 있습니다. 선택한 항목 중에 코드 페이지로 저장된 이름이 있어 7zz가 같은 이름 바꾸기에서 이 이름을 받아들일 수 없습니다.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>与另一个选中项目的新名称相同。</source>
        <translation>선택한 다른 항목의 새 이름과 같습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹中已有同名的项目。</source>
        <translation>폴더에 같은 이름의 항목이 이미 있습니다.</translation>
    </message>
</context>
<context>
    <name>ReplaceVersions</name>
    <message>
        <location filename="../src/operations/ReplaceVersions.cpp" line="+25"/>
        <source>文件夹</source>
        <translation>폴더</translation>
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
        <translation>기존 파일</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>压缩包中的文件</source>
        <translation>압축 파일 안의 파일</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>新文件</source>
        <translation>새 파일</translation>
    </message>
</context>
<context>
    <name>ReportsFlow</name>
    <message>
        <location filename="../src/operations/ReportsFlow.cpp" line="+53"/>
        <source>只能计算普通文件的校验和。</source>
        <translation> 체크섬은 일반 파일에 대해서만 계산할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>无法读取压缩包的内容：%@</source>
        <translation>압축 파일의 내용을 읽을 수 없습니다: %@</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>测试</source>
        <translation>테스트</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先选择压缩包。</source>
        <translation>먼저 압축 파일을 선택하십시오.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln 个压缩包</source>
        <translation>
            <numerusform>압축 파일 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在测试 %@</source>
        <translation>%@ 테스트 중</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>测试完成：没有发现错误</source>
        <translation>테스트 완료: 오류 없음</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>测试发现错误</source>
        <translation>테스트에서 오류 발견</translation>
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
        <translation>먼저 파일을 선택하십시오.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>「%@」的名称含有换行符或无法识别的字符，7zz 会把它报告成别的名称。</source>
        <translation>“%@”의 이름에 줄 바꿈이나 읽을 수 없는 문자가 있어 7zz가 다른 이름으로 보고하게 됩니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>校验和 %@</source>
        <translation>체크섬 %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部</source>
        <translation>전체</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>压缩包：%@
</source>
        <translation>압축 파일: %@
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
        <translation>이름: %@
경로: %@
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>大小：%@（%@）
</source>
        <translation>크기: %@(%@)
</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>压缩后大小：%@
</source>
        <translation>압축된 크기: %@
</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>修改时间：%@
创建时间：%@
属性：%@
</source>
        <translation>수정한 날짜: %@
만든 날짜: %@
특성: %@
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
        <translation>방식: %@
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>加密：%@
</source>
        <translation>암호화됨: %@
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注释：%@
</source>
        <translation>주석: %@
</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>项目：%@（文件夹 %@，文件 %@）
大小：%@（%@）
</source>
        <translation>항목: %@(폴더 %@, 파일 %@)
크기: %@(%@)
</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+11"/>
        <source>属性</source>
        <translation>속성</translation>
    </message>
</context>
<context>
    <name>RowReach</name>
    <message>
        <location filename="../src/operations/RowReach.cpp" line="+120"/>
        <location line="+7"/>
        <source>无法处理这些项目</source>
        <translation>일부 항목을 처리할 수 없음</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>这些项目的名称不是有效的 UTF-8 文本，无法用路径指明它们，已略过：
%@</source>
        <translation>다음 항목의 이름이 올바른 UTF-8 텍스트가 아니어서 경로로 지정할 수 없으므로 건너뛰었습니다:
%@</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>这些项目位于压缩包内，请先打开压缩包，已略过：
%@</source>
        <translation>다음 항목은 압축 파일 안에 있으므로 먼저 압축 파일을 여십시오. 건너뛰었습니다:
%@</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法单独解压</source>
        <translation>따로 압축을 풀 수 없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>压缩包中这些成员的名称含有换行符，或以旧编码存储且首尾有空白，7-Zip 无法单独指明它们，已略过：
%@

解压整个压缩包时会包括它们。</source>
        <translation>압축 파일에 있는 다음 항목의 이름에 줄 바꿈이 있거나, 예전 인코딩으로 저장되어 있으면서 앞뒤에 공백이 있어 7-Zip이 따로 지정할 수 없으므로 건너뛰었습니다:
%@

압축 파일 전체의 압축을 풀면 이 항목도 포함됩니다.</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <location filename="../src/core/Runner.cpp" line="+67"/>
        <source>请稍候</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已有任务正在进行。</source>
        <translation>다른 작업이 실행 중입니다.</translation>
    </message>
</context>
<context>
    <name>SaveBack</name>
    <message>
        <source>「%@」在另一个压缩包里，改动不能直接写回。</source>
        <translation type="vanished">“%@”은(는) 다른 압축 파일 안에 있어 변경 내용을 직접 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>「%@」是压缩的 tar 包，不能直接更新其中的文件。</source>
        <translation type="vanished">“%@”은(는) 압축된 tar 파일이어서 안의 파일을 직접 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../src/operations/SaveBack.cpp" line="+360"/>
        <source>「%@」是分卷压缩包，不能更新。</source>
        <translation>“%@”은(는) 분할 압축 파일이어서 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7zz 不能更新 %@ 格式的压缩包。</source>
        <translation>7zz는 %@ 형식의 압축 파일을 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>压缩包「%@」已不在原处。</source>
        <translation>압축 파일 “%@”이(가) 원래 위치에 없습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>压缩包「%@」不能写入：%@。</source>
        <translation>압축 파일 “%@”에 쓸 수 없습니다: %@.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>「%@」已修改，但没有放回压缩包「%@」。</source>
        <translation>“%@”이(가) 수정되었지만 압축 파일 “%@”에 반영되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+257"/>
        <location line="+84"/>
        <source>修改后的文件在：</source>
        <translation>수정된 파일 위치:</translation>
    </message>
    <message>
        <location line="-332"/>
        <location line="+5"/>
        <source>更新压缩包</source>
        <translation>압축 파일 업데이트</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>「%@」已修改，还没有放回压缩包「%@」。要更新压缩包吗？</source>
        <translation>“%@”이(가) 수정되었지만 아직 압축 파일 “%@”에 반영되지 않았습니다. 압축 파일을 업데이트할까요?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>更新</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>放弃修改</source>
        <translation>변경 내용 버리기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>保留副本</source>
        <translation>사본 보관</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%@」已修改。要更新压缩包「%@」吗？</source>
        <translation>“%@”이(가) 수정되었습니다. 압축 파일 “%@”을(를) 업데이트할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>不更新</source>
        <translation>업데이트 안 함</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>无法更新压缩包</source>
        <translation>압축 파일을 업데이트할 수 없음</translation>
    </message>
    <message>
        <source>正在更新 %@</source>
        <translation type="vanished">%@ 업데이트 중</translation>
    </message>
    <message>
        <location line="+212"/>
        <source>更新压缩包失败</source>
        <translation>압축 파일 업데이트 실패</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%@」没有放回压缩包「%@」。</source>
        <translation>“%@”이(가) 압축 파일 “%@”에 반영되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>「%@」没有移到「%@」：%@</source>
        <translation>“%@”을(를) “%@”(으)로 옮기지 못했습니다: %@</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>修改过的文件已保留</source>
        <translation>수정된 파일을 보관했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>这些文件的修改没有放回压缩包，已保存在：</source>
        <translation>이 파일들의 변경 내용은 압축 파일에 반영되지 않았으며 다음 위치에 저장되었습니다:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>无法保留修改过的文件</source>
        <translation>수정된 파일을 보관할 수 없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ondrale 没有退出，以免这些修改随工作文件夹一起删除。</source>
        <translation>이 변경 내용이 작업 폴더와 함께 삭제되지 않도록 Ondrale을 종료하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>修改过的文件已保留在：%@</source>
        <translation>수정된 파일 보관 위치: %@</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <location filename="../src/platform/ServiceFiles.cpp" line="+77"/>
        <source>无法设为可执行：%1</source>
        <translation>%1을(를) 실행 가능하게 만들 수 없습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法写入 %1：%2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>ServicesInfo</name>
    <message>
        <location filename="../src/ui/ServicesInfo.cpp" line="+19"/>
        <source>Finder 右键菜单（快速操作 / 服务）</source>
        <translation>파일 관리자 컨텍스트 메뉴</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>在 Finder 中右键文件 → 「快速操作」或「服务」可看到：</source>
        <translation>Dolphin(동작 / Ondrale)이나 GNOME 파일(스크립트)에서 파일을 마우스 오른쪽 버튼으로 클릭하면 다음 항목이 보입니다:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>如果看不到：打开「系统设置 → 键盘 → 键盘快捷键 → 服务 → 文件和文件夹」，勾选上面这些「Ondrale」项目。</source>
        <translation>항목이 보이지 않는 경우: Dolphin 서비스 메뉴와 GNOME 파일 스크립트는 현재 계정에만 설치됩니다. “서비스 새로 고침”을 누르면 이 Ondrale 사본에 맞게 Ondrale 프로그램 항목과 함께 다시 설치됩니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>打开键盘快捷键设置</source>
        <translation>키보드 단축키 설정 열기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>刷新服务菜单</source>
        <translation>서비스 새로 고침</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ondrale：添加到压缩包…</source>
        <translation>Ondrale: 압축 파일에 추가…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：压缩为 .7z</source>
        <translation>Ondrale: .7z로 압축</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale：压缩为 .zip</source>
        <translation>Ondrale: .zip으로 압축</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：解压到当前位置</source>
        <translation>Ondrale: 여기에 압축 풀기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ondrale：解压到同名文件夹</source>
        <translation>Ondrale: 같은 이름의 폴더에 압축 풀기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ondrale：CRC SHA 校验</source>
        <translation>Ondrale: CRC SHA 체크섬</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法刷新服务菜单</source>
        <translation>서비스를 새로 고칠 수 없음</translation>
    </message>
</context>
<context>
    <name>StagedExtraction</name>
    <message>
        <location filename="../src/core/StagedExtraction.cpp" line="+106"/>
        <source>无法创建文件夹「%@」。</source>
        <translation>“%@” 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法在「%@」中创建临时文件夹：%@</source>
        <translation>“%@”에 임시 폴더를 만들 수 없습니다: %@</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/ui/StatusBar.cpp" line="+39"/>
        <source>停止搜索</source>
        <translation>검색 중지</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>停止读取</source>
        <translation>읽기 중지</translation>
    </message>
    <message numerus="yes">
        <location line="+121"/>
        <source>选定 %1 / %Ln 个项目</source>
        <translation>
            <numerusform>%Ln개 항목 중 %1개 선택됨</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选定大小 %@</source>
        <translation>선택한 크기 %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>总计 %@</source>
        <translation>전체 %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>修改时间 %@</source>
        <translation>수정한 날짜 %@</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln 个项目未显示</source>
        <translation>
            <numerusform>%Ln개 항목 표시 안 됨</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>这些成员的路径以“/”开头或含有“..”，会指向压缩包之外，因此不显示；解压整个压缩包时仍会包括它们。</source>
        <translation>다음 항목의 경로는 “/”로 시작하거나 “..”을 포함하여 압축 파일 바깥을 가리키므로 표시하지 않습니다. 압축 파일 전체의 압축을 풀면 이 항목도 포함됩니다.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>显示 %1 / %Ln 个项目</source>
        <translation>
            <numerusform>%Ln개 항목 중 %1개 표시</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>正在搜索，已找到 %Ln 个</source>
        <translation>
            <numerusform>검색 중, %Ln개 찾음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>找到 %Ln 个</source>
        <translation>
            <numerusform>%Ln개 찾음</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1；%2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%Ln 个项目无法读取</source>
        <translation>
            <numerusform>%Ln개 항목을 읽을 수 없음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个文件夹无法读取</source>
        <translation type="vanished">
            <numerusform>폴더 %Ln개를 읽을 수 없음</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>正在读取「%@」，已读 %@ 个项目</source>
        <translation>“%@” 읽는 중: 지금까지 %@개 항목</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>正在读取「%@」…</source>
        <translation>“%@” 읽는 중…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>格式：%@</source>
        <translation>형식: %@</translation>
    </message>
</context>
<context>
    <name>SyncPlanner</name>
    <message>
        <location filename="../src/operations/SyncPlan.cpp" line="+98"/>
        <location line="+12"/>
        <source>「%@」是只读的，不能写入。</source>
        <translation>“%@”은(는) 읽기 전용이어서 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>「%@」在另一个压缩包内，改动无法写回它所在的压缩包。</source>
        <translation>“%@”은(는) 다른 압축 파일 안에 있어 변경 사항을 그 압축 파일에 다시 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「%@」是压缩的 tar 包，只能整体读取，不能在其中添加或删除项目。</source>
        <translation>“%@”은(는) 압축된 tar 파일이라 통째로만 읽을 수 있으며, 항목을 추가하거나 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7-Zip 不能修改「%@」这种格式的压缩包。</source>
        <translation>7-Zip은 “%@” 형식의 압축 파일을 수정할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>两侧的文件不同，但修改时间相同，无法判断哪一侧较新。</source>
        <translation>양쪽 파일이 다르지만 수정 시간이 같아 어느 쪽이 최신인지 판단할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>一侧是文件，另一侧是同名的文件夹，不能互相替换。</source>
        <translation>한쪽은 파일이고 다른 쪽은 같은 이름의 폴더여서 서로 교체할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>名称不是有效的 UTF-8 文本，无法用路径指明它。</source>
        <translation>이름이 올바른 UTF-8 텍스트가 아니어서 경로로 지정할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7-Zip 会把这个名称（含有换行符）列成另一个，放进压缩包后就无法再指明它。</source>
        <translation>7-Zip은 이 이름(줄 바꿈 포함)을 다른 이름으로 나열하므로, 압축 파일에 넣으면 더 이상 지정할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>压缩包中的这个成员存储为「%@」，添加会留下两个同名的成员。</source>
        <translation>압축 파일의 이 멤버는 “%@”(으)로 저장되어 있어 추가하면 같은 이름의 멤버가 두 개 남습니다.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>不处理</source>
        <translation>처리 안 함</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+17"/>
        <source>复制到右侧</source>
        <translation>오른쪽으로 복사</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+17"/>
        <source>复制到左侧</source>
        <translation>왼쪽으로 복사</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>双向：较新的一侧覆盖另一侧</source>
        <translation>양방향: 최신 쪽으로 다른 쪽을 덮어쓰기</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <source>删除左侧</source>
        <translation>왼쪽에서 삭제</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+15"/>
        <source>删除右侧</source>
        <translation>오른쪽에서 삭제</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>替换右侧</source>
        <translation>오른쪽 교체</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>替换左侧</source>
        <translation>왼쪽 교체</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/core/SystemError.cpp" line="+16"/>
        <source>磁盘空间不足</source>
        <translation>디스크 공간이 부족합니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>目标位置只读</source>
        <translation>대상 위치가 읽기 전용입니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>没有权限</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件或文件夹不存在</source>
        <translation>파일이나 폴더가 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已有同名的项目</source>
        <translation>같은 이름의 항목이 이미 있습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称太长</source>
        <translation>이름이 너무 깁니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>设备读写出错</source>
        <translation>장치에서 읽기 또는 쓰기 오류가 발생했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>路径中的某一项不是文件夹</source>
        <translation>경로의 일부가 폴더가 아닙니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>这是一个文件夹</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹不是空的</source>
        <translation>폴더가 비어 있지 않습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件太大</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>符号链接的层级太多</source>
        <translation>심볼릭 링크 단계가 너무 많습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>打开的文件太多</source>
        <translation>열린 파일이 너무 많습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内存不足</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>系统错误：%1</source>
        <translation>시스템 오류: %1</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../src/ui/TextView.cpp" line="+19"/>
        <source>复制全部</source>
        <translation>모두 복사</translation>
    </message>
</context>
<context>
    <name>TextWindows</name>
    <message>
        <location filename="../src/ui/TextWindows.cpp" line="+40"/>
        <location line="+14"/>
        <source>详细信息</source>
        <translation>자세히</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>隐藏详细信息</source>
        <translation>자세히 숨기기</translation>
    </message>
</context>
<context>
    <name>ToolbarRow</name>
    <message>
        <location filename="../src/ui/ToolbarRow.cpp" line="+44"/>
        <source>添加</source>
        <translation>추가</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>解压</source>
        <translation>압축 풀기</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>解压…</source>
        <translation>압축 풀기…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>测试</source>
        <translation>테스트</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>复制</source>
        <translation>복사</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>移动</source>
        <translation>이동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>信息</source>
        <translation>정보</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>后台任务 %@%</source>
        <translation>백그라운드 작업 %@%</translation>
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
        <translation>이동</translation>
    </message>
    <message>
        <location line="-300"/>
        <source>复制</source>
        <translation>복사</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>请先选择项目。</source>
        <translation>먼저 항목을 선택하십시오.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>移动到：</source>
        <translation>이동할 위치:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>复制到：</source>
        <translation>복사할 위치:</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <source>移动 %Ln 个项目到：</source>
        <translation>
            <numerusform>%Ln개 항목을 이동할 위치:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>复制 %Ln 个项目到：</source>
        <translation>
            <numerusform>%Ln개 항목을 복사할 위치:</numerusform>
        </translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+290"/>
        <source>不能从压缩包中移动，已改为复制（解压）。</source>
        <translation>압축 파일에서 항목을 이동할 수 없으므로 대신 복사(압축 풀기)합니다.</translation>
    </message>
    <message>
        <location line="-230"/>
        <location line="+6"/>
        <source>解压失败</source>
        <translation>압축 풀기 실패</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>正在解压</source>
        <translation>압축 푸는 중</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>解压未全部完成</source>
        <translation>압축 풀기가 완전히 끝나지 않음</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>只能复制普通文件、文件夹和符号链接。</source>
        <translation> 일반 파일, 폴더, 심볼릭 링크만 복사할 수 있습니다.</translation>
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
        <translation>대상 폴더가 원본 폴더 안에 있습니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%@：目标位置的「%@」就是它自己或包含它，不能替换。</source>
        <translation>%@: 대상 위치의 “%@”은(는) 항목 자체이거나 항목을 포함하고 있어 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>确认文件替换</source>
        <translation>파일 바꾸기 확인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>目标位置已存在「%@」，要替换吗？</source>
        <translation>대상 위치에 “%@”이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是</source>
        <translation>예</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全是</source>
        <translation>모두 예</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>否</source>
        <translation>아니요</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全否</source>
        <translation>모두 아니요</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+164"/>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>这些项目已完成：</source>
        <translation>다음 항목은 완료되었습니다:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部分项目失败</source>
        <translation>일부 항목 실패</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>未能把原有项目移到废纸篓，没有替换。</source>
        <translation>기존 항목을 휴지통으로 이동할 수 없어 바꾸지 않았습니다. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%@：%@（新内容在「%@」）</source>
        <translation>%@: %@(새 내용은 “%@”에 있음)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>正在移动</source>
        <translation>이동 중</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>正在复制</source>
        <translation>복사 중</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>添加</source>
        <translation>추가</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>复制还是移动？</source>
        <translation>복사하시겠습니까, 이동하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>把 %Ln 个项目放到「%@」：</source>
        <translation>
            <numerusform>%Ln개 항목을 “%@”에 놓기:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>复制到这里</source>
        <translation>여기에 복사</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>移动到这里</source>
        <translation>여기로 이동</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <location filename="../src/platform/Trash.cpp" line="+158"/>
        <source>无法创建废纸篓文件夹 %1</source>
        <translation>휴지통 폴더 %1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>「%1」所在的磁盘上没有可用的废纸篓</source>
        <translation>“%1”이(가) 있는 디스크에 사용할 수 있는 휴지통이 없습니다</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>废纸篓中同名的项目太多</source>
        <translation>휴지통에 같은 이름의 항목이 너무 많습니다</translation>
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
        <translation>파일 분할</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>请选择一个文件。</source>
        <translation>파일을 하나 선택하십시오.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只能分割普通文件。</source>
        <translation> 일반 파일만 분할할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>分卷大小（如 10M、100M、650M、4092M）：</source>
        <translation>분할 크기(예: 10M, 100M, 650M, 4092M):</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>分割到：</source>
        <translation>분할할 위치:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>正在分割</source>
        <translation>분할 중</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>分割完成</source>
        <translation>분할 완료</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>已分割为 %Ln 个文件。</source>
        <translation>
            <numerusform>파일 %Ln개로 분할했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>分割失败</source>
        <translation>분할 실패</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+19"/>
        <source>合并文件</source>
        <translation>파일 합치기</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>请选择第一个分卷文件（如 xxx.001）。</source>
        <translation>첫 번째 분할 파일(예: xxx.001)을 선택하십시오.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+6"/>
        <location line="+14"/>
        <location line="+26"/>
        <source>合并失败</source>
        <translation>합치기 실패</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>找不到分卷「%@」，没有合并。</source>
        <translation>분할 파일 “%@”을(를) 찾을 수 없어 합치지 않았습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>只能合并普通文件。</source>
        <translation> 일반 파일만 합칠 수 있습니다.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>合并 %Ln 个分卷到：</source>
        <translation>
            <numerusform>분할 파일 %Ln개를 합칠 위치:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>文件已存在</source>
        <translation>파일이 이미 있음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%@
要覆盖吗？</source>
        <translation>%@
덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>覆盖</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在合并</source>
        <translation>합치는 중</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>合并完成</source>
        <translation>합치기 완료</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>已合并 %Ln 个分卷：
%1</source>
        <translation>
            <numerusform>분할 파일 %Ln개를 합쳤습니다:
%1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+5"/>
        <source>对比</source>
        <translation>비교</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>请选中两个文件（同一栏选两个，或两栏各选一个）。</source>
        <translation>파일 두 개를 선택하십시오(한 패널에서 두 개 또는 각 패널에서 하나씩).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有找到比较工具（请安装 meld、kdiff3 或 kompare）。</source>
        <translation>비교 도구를 찾을 수 없습니다(meld, kdiff3, kompare 중 하나를 설치하십시오).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>（此压缩包没有注释）</source>
        <translation>(이 압축 파일에는 주석이 없습니다.)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

说明：7zz 命令行不支持写入注释，这里只能查看。</source>
        <translation>

참고: 7zz 명령줄로는 주석을 쓸 수 없으므로 여기서는 보기만 할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>注释 - %@</source>
        <translation>주석 - %@</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>注释</source>
        <translation>주석</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请先打开或选中一个压缩包。</source>
        <translation>먼저 압축 파일을 열거나 선택하십시오.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>无法读取压缩包的注释：%@</source>
        <translation>압축 파일의 주석을 읽을 수 없습니다: %@</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message numerus="yes">
        <location filename="../src/core/Values.cpp" line="+26"/>
        <source>%1 字节</source>
        <translation>
            <numerusform>%1바이트</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ViewText</name>
    <message>
        <location filename="../src/core/ViewDocument.cpp" line="+233"/>
        <source>Windows-1252（西欧）</source>
        <translation>Windows-1252(서유럽)</translation>
    </message>
</context>
<context>
    <name>ViewerWidget</name>
    <message>
        <location filename="../src/ui/ViewerWidget.cpp" line="+519"/>
        <source>区分大小写</source>
        <translation>대/소문자 구분</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>查找：</source>
        <translation>찾기:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>上一个</source>
        <translation>이전</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>下一个</source>
        <translation>다음</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>上层文件夹</source>
        <translation>상위 폴더</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>「%@」是文件夹。</source>
        <translation>“%@”은(는) 폴더입니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>「%@」的名称不能交给文件系统或 7zz，无法查看。</source>
        <translation>“%@”의 이름을 파일 시스템이나 7zz에 넘길 수 없어 볼 수 없습니다.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>「%@」的名称不能准确地交给 7zz（压缩包中有同名项目，或名称含有换行），无法查看。</source>
        <translation>“%@”의 이름을 7zz에 정확히 넘길 수 없어(압축 파일에 같은 이름의 항목이 있거나 이름에 줄 바꿈이 있음) 볼 수 없습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>「%@」已加密。按 F3 打开查看器并输入密码。</source>
        <translation>“%@”이(가) 암호화되어 있습니다. F3을 눌러 뷰어를 열고 암호를 입력하십시오.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有输入密码，无法查看已加密的项目。</source>
        <translation>암호를 입력하지 않아 암호화된 항목을 볼 수 없습니다.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>无法读取「%@」：%@</source>
        <translation>“%@”을(를) 읽을 수 없습니다: %@</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+292"/>
        <source>正在读取…</source>
        <translation>읽는 중…</translation>
    </message>
    <message>
        <location line="-253"/>
        <location line="+81"/>
        <source>正在读取图片…</source>
        <translation>이미지를 읽는 중…</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>只显示了前 %@ MB：这个项目更大，其余部分没有读取。</source>
        <translation>처음 %@MB만 표시했습니다. 이 항목은 더 크며 나머지 부분은 읽지 않았습니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>按 F3 打开查看器并输入密码。</source>
        <translation>F3을 눌러 뷰어를 열고 암호를 입력하십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+22"/>
        <source>无法读取「%@」。</source>
        <translation>“%@”을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>无法显示图片「%@」：%@</source>
        <translation>이미지 “%@”을(를) 표시할 수 없습니다: %@</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>正在查找…</source>
        <translation>찾는 중…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>找不到「%@」</source>
        <translation>“%@”을(를) 찾을 수 없음</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>十六进制</source>
        <translation>16진수</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>自动换行</source>
        <translation>자동 줄 바꿈</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <location filename="../src/ui/ViewerWindow.cpp" line="+21"/>
        <source>文件(&amp;F)</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关闭(&amp;C)</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编码(&amp;E)</source>
        <translation>인코딩(&amp;E)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示(&amp;V)</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动换行(&amp;W)</source>
        <translation>자동 줄 바꿈(&amp;W)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>十六进制(&amp;H)</source>
        <translation>16진수(&amp;H)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>查找(&amp;F)…</source>
        <translation>찾기(&amp;F)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找下一个(&amp;N)</source>
        <translation>다음 찾기(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查找上一个(&amp;P)</source>
        <translation>이전 찾기(&amp;P)</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+1"/>
        <source>查看器</source>
        <translation>뷰어</translation>
    </message>
</context>
<context>
    <name>WorkArea</name>
    <message>
        <location filename="../src/core/WorkArea.cpp" line="+127"/>
        <source>无法创建文件夹「%@」：%@</source>
        <translation>“%@” 폴더를 만들 수 없습니다: %@</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已有同名的链接、文件或其他用户的文件夹。</source>
        <translation>같은 이름의 링크나 파일, 또는 다른 사용자의 폴더가 있습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>不是文件夹。</source>
        <translation>폴더가 아닙니다.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>无法创建。</source>
        <translation>만들 수 없습니다.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>无法创建文件「%@」：%@</source>
        <translation>“%@” 파일을 만들 수 없습니다: %@</translation>
    </message>
</context>
<context>
    <name>WorkExtraction</name>
    <message>
        <location filename="../src/operations/WorkExtraction.cpp" line="+98"/>
        <source>这些项目已解压，但未能以显示的名称放入临时文件夹：
%@</source>
        <translation>다음 항목은 압축을 풀었지만 임시 폴더에서 표시된 이름을 붙이지 못했습니다:
%@</translation>
    </message>
</context>
<context>
    <name>XdgAssociations</name>
    <message>
        <location filename="../src/platform/XdgAssociations.cpp" line="+167"/>
        <source>找不到 xdg-mime（xdg-utils）</source>
        <translation>xdg-mime(xdg-utils)이 설치되어 있지 않습니다</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>无法运行 xdg-mime：%1</source>
        <translation>xdg-mime을 실행할 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>xdg-mime 没有响应</source>
        <translation>xdg-mime이 응답하지 않았습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>xdg-mime 出错（%1）：%2</source>
        <translation>xdg-mime 실패(%1): %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Ondrale 的桌面项没有安装：请在「Ondrale」页中点「刷新服务菜单」</source>
        <translation>Ondrale 프로그램 항목이 설치되어 있지 않습니다. “Ondrale” 탭에서 “서비스 새로 고침”을 누르십시오</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>桌面没有采用这个选择</source>
        <translation>데스크톱에서 이 선택을 적용하지 않았습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>桌面仍用 %1 打开这种文件</source>
        <translation>데스크톱에서 여전히 %1(으)로 이 형식을 엽니다</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>没有其他应用能打开这种文件</source>
        <translation>이 형식을 열 수 있는 다른 프로그램이 없습니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>没有安装 %1</source>
        <translation>%1이(가) 설치되어 있지 않습니다</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法读取 %1：%2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>无法写入 %1：%2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
</context>
</TS>
