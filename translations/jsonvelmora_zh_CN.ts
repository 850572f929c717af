<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CodeFilePair</name>
    <message>
        <source>Cannot write “%1”: %2.</source>
        <translation>无法写入“%1”：%2。</translation>
    </message>
</context>
<context>
    <name>CodeOption</name>
    <message>
        <source>Auto-&amp;synthesize properties</source>
        <translation>自动合成属性(&amp;S)</translation>
    </message>
    <message>
        <source>Write an @synthesize line for every property</source>
        <translation>为每个属性写一行 @synthesize</translation>
    </message>
    <message>
        <source>&amp;Declare property instances</source>
        <translation>声明属性实例变量(&amp;D)</translation>
    </message>
    <message>
        <source>Declare an instance variable for every property</source>
        <translation>为每个属性声明一个实例变量</translation>
    </message>
    <message>
        <source>Null-safe &amp;initializers</source>
        <translation>空值安全的初始化方法(&amp;I)</translation>
    </message>
    <message>
        <source>Read a member that is null, missing or of another class as nil, 0 or NO instead of raising</source>
        <translation>成员为 null、缺失或属于其他类时读作 nil、0 或 NO，而不是抛出异常</translation>
    </message>
    <message>
        <source>Modern &amp;Objective-C</source>
        <translation>现代 Objective-C(&amp;O)</translation>
    </message>
    <message>
        <source>Annotate the header for Swift: nullable members, lightweight generics, instancetype</source>
        <translation>为 Swift 标注头文件：可空成员、轻量泛型、instancetype</translation>
    </message>
    <message>
        <source>Write &amp;back to dictionaries</source>
        <translation>写回字典(&amp;B)</translation>
    </message>
    <message>
        <source>Give each class dictionaryRepresentation, modelWithJSONData:error: and JSONDataWithError:</source>
        <translation>为每个类生成 dictionaryRepresentation、modelWithJSONData:error: 和 JSONDataWithError:</translation>
    </message>
    <message>
        <source>Val&amp;ue semantics</source>
        <translation>值语义(&amp;U)</translation>
    </message>
    <message>
        <source>Make each class archivable (NSSecureCoding) and copyable (NSCopying), with isEqual:, hash and description from all its members</source>
        <translation>使每个类可归档（NSSecureCoding）、可复制（NSCopying），并由其全部成员生成 isEqual:、hash 和 description</translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>storage</source>
        <translation>存储属性</translation>
    </message>
    <message>
        <source>item class</source>
        <translation>元素类</translation>
    </message>
</context>
<context>
    <name>HazardSummary</name>
    <message numerus="yes">
        <source>%n name(s)</source>
        <translation>
            <numerusform>%n 个名称</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n type(s)</source>
        <translation>
            <numerusform>%n 个类型</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n storage attribute(s)</source>
        <translation>
            <numerusform>%n 个存储属性</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item class(es)</source>
        <translation>
            <numerusform>%n 个元素类</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n member(s)</source>
        <translation>
            <numerusform>%n 个成员</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing needs attention: the code will compile as it stands</source>
        <translation>没有需要处理的问题：代码按现状即可编译</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source>%1 need(s) attention</source>
        <translation>
            <numerusform>%1需要处理</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JsonFile</name>
    <message>
        <source>Cannot open “%1”: %2.</source>
        <translation>无法打开“%1”：%2。</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a regular file</source>
        <translation>这是一个管道（FIFO），不是普通文件</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>这是一个套接字，不是普通文件</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>这是一个设备，不是普通文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>it is larger than 1 GiB</source>
        <translation>文件大于 1 GiB</translation>
    </message>
    <message>
        <source>the text is %1; JSON must be UTF-8</source>
        <translation>文本的编码是 %1；JSON 必须是 UTF-8</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>文本不是有效的 UTF-8</translation>
    </message>
</context>
<context>
    <name>TextRefusal</name>
    <message>
        <source>class prefix</source>
        <translation>类前缀</translation>
    </message>
    <message>
        <source>The %1 is empty.</source>
        <translation>%1为空。</translation>
    </message>
    <message>
        <source>The %1 “%2” is not UTF-8.</source>
        <translation>%1“%2”不是 UTF-8。</translation>
    </message>
    <message>
        <source>The %1 “%2” holds a line break (%3).</source>
        <translation>%1“%2”含有换行符（%3）。</translation>
    </message>
    <message>
        <source>The %1 “%2” holds a control character (%3).</source>
        <translation>%1“%2”含有控制字符（%3）。</translation>
    </message>
    <message>
        <source>The %1 “%2” holds a space or an invisible character (%3).</source>
        <translation>%1“%2”含有空格或不可见字符（%3）。</translation>
    </message>
    <message>
        <source>The %1 “%2” holds “%3”.</source>
        <translation>%1“%2”含有“%3”。</translation>
    </message>
    <message>
        <source>The %1 “%2” holds %3, which is not ASCII.</source>
        <translation>%1“%2”含有非 ASCII 字符 %3。</translation>
    </message>
    <message>
        <source>The %1 “%2” starts with a digit.</source>
        <translation>%1“%2”以数字开头。</translation>
    </message>
    <message>
        <source>The %1 “%2” is none of the storage attributes.</source>
        <translation>%1“%2”不是任何一种存储属性。</translation>
    </message>
    <message>
        <source>A name is letters, digits and _.</source>
        <translation>名称由字母、数字和 _ 组成。</translation>
    </message>
    <message>
        <source>A type is a name of letters, digits and _, or a C scalar type such as unsigned long long.</source>
        <translation>类型是由字母、数字和 _ 组成的名称，或 unsigned long long 这样的 C 标量类型。</translation>
    </message>
    <message>
        <source>Storage is assign, copy, retain, strong, weak or unsafe_unretained.</source>
        <translation>存储属性为 assign、copy、retain、strong、weak 或 unsafe_unretained。</translation>
    </message>
    <message>
        <source>A class prefix is ASCII letters, digits and _, and starts with no digit.</source>
        <translation>类前缀由 ASCII 字母、数字和 _ 组成，且不以数字开头。</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Open JSON File</source>
        <translation>打开 JSON 文件</translation>
    </message>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>JSON 文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save Code Files Into</source>
        <translation>将代码文件保存到</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>JSONVelmora projects (*.jvproject);;All files (*)</source>
        <translation>JSONVelmora 项目 (*.jvproject);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>JSONVelmora projects (*.jvproject)</source>
        <translation>JSONVelmora 项目 (*.jvproject)</translation>
    </message>
    <message>
        <source>Unsaved Edits</source>
        <translation>未保存的编辑</translation>
    </message>
    <message>
        <source>The names and types you edited are not saved in a project.</source>
        <translation>你编辑的名称和类型尚未保存到项目中。</translation>
    </message>
    <message>
        <source>Save them before you %1?</source>
        <translation>在%1之前保存它们吗？</translation>
    </message>
    <message>
        <source>Replace Files</source>
        <translation>替换文件</translation>
    </message>
    <message>
        <source>These files exist already:
%1

Replace them?</source>
        <translation>以下文件已存在：
%1

要替换它们吗？</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>转到行</translation>
    </message>
    <message>
        <source>Line (1 to %1):</source>
        <translation>行号（1 到 %1）：</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::CodeStep</name>
    <message>
        <source>As it stands this code will not compile or will lose data: %1</source>
        <translation>按现状，此代码无法编译或会丢失数据：%1</translation>
    </message>
    <message>
        <source>Save Code Files</source>
        <translation>保存代码文件</translation>
    </message>
    <message>
        <source>Cannot save the code files: %1.</source>
        <translation>无法保存代码文件：%1。</translation>
    </message>
    <message>
        <source>Saved %1.h and %1.m in %2</source>
        <translation>已将 %1.h 和 %1.m 保存到 %2</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::FindBar</name>
    <message>
        <source>Pre&amp;vious</source>
        <translation>上一个(&amp;V)</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>下一个(&amp;X)</translation>
    </message>
    <message>
        <source>Match c&amp;ase</source>
        <translation>区分大小写(&amp;A)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>The text to find; Enter finds the next match, Shift+Enter the one before</source>
        <translation>要查找的文本；Enter 查找下一个匹配，Shift+Enter 查找上一个</translation>
    </message>
    <message>
        <source>Find the match before the selection (Shift+F3)</source>
        <translation>查找选区之前的匹配（Shift+F3）</translation>
    </message>
    <message>
        <source>Find the match after the selection (F3)</source>
        <translation>查找选区之后的匹配（F3）</translation>
    </message>
    <message>
        <source>Find only matches whose capitals and small letters are as typed</source>
        <translation>只查找大小写与输入一致的匹配</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>关闭查找栏（Escape）</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Wrapped to the top</source>
        <translation>已从开头继续查找</translation>
    </message>
    <message>
        <source>Wrapped to the bottom</source>
        <translation>已从末尾继续查找</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::FindCommands</name>
    <message>
        <source>&amp;Find…</source>
        <translation>查找(&amp;F)…</translation>
    </message>
    <message>
        <source>Find a text in the memo, in a bar under it</source>
        <translation>在文本框中查找文本，查找栏显示在其下方</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>查找下一个(&amp;N)</translation>
    </message>
    <message>
        <source>Find the text again after the selection, around the end</source>
        <translation>在选区之后再次查找该文本，到末尾后从开头继续</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>查找上一个(&amp;P)</translation>
    </message>
    <message>
        <source>Find the text again before the selection, around the start</source>
        <translation>在选区之前再次查找该文本，到开头后从末尾继续</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <translation>转到行(&amp;G)…</translation>
    </message>
    <message>
        <source>Put the caret at the start of a line of the source</source>
        <translation>将光标放到源文本某一行的开头</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::GeneratedCodePanel</name>
    <message>
        <source>Header</source>
        <translation>头文件</translation>
    </message>
    <message>
        <source>Copy &amp;header</source>
        <translation>复制头文件(&amp;H)</translation>
    </message>
    <message>
        <source>Copy the whole header text</source>
        <translation>复制头文件的全部文本</translation>
    </message>
    <message>
        <source>Implementation</source>
        <translation>实现文件</translation>
    </message>
    <message>
        <source>Copy i&amp;mplementation</source>
        <translation>复制实现文件(&amp;M)</translation>
    </message>
    <message>
        <source>Copy the whole implementation text</source>
        <translation>复制实现文件的全部文本</translation>
    </message>
    <message>
        <source>The header text: Save (Ctrl+S) writes it as ROOT.h</source>
        <translation>头文件文本：保存（Ctrl+S）将其写为 ROOT.h</translation>
    </message>
    <message>
        <source>The implementation text: Save (Ctrl+S) writes it as ROOT.m</source>
        <translation>实现文件文本：保存（Ctrl+S）将其写为 ROOT.m</translation>
    </message>
    <message>
        <source>Previous leads back to the names and types, where Fix all mends them</source>
        <translation>“上一步”回到对象命名与类型，“全部修复”可在那里修正它们</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::GuardedWork</name>
    <message>
        <source>Not enough memory for this step.</source>
        <translation>内存不足，无法完成此步骤。</translation>
    </message>
    <message>
        <source>This step failed: %1</source>
        <translation>此步骤失败：%1</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::JsonSourceEdit</name>
    <message>
        <source>Line %1 is folded: %L2 characters long. Go to Line (Ctrl+L) or a match of Find there shows it.</source>
        <translation>第 %1 行已折叠：长 %L2 个字符。转到行（Ctrl+L）或在其中查找到匹配时显示该行。</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::NameTypeModel</name>
    <message>
        <source>JSON Name</source>
        <translation>JSON 名称</translation>
    </message>
    <message>
        <source>Generated Name</source>
        <translation>生成的名称</translation>
    </message>
    <message>
        <source>Generated Type</source>
        <translation>生成的类型</translation>
    </message>
    <message>
        <source>StorageType</source>
        <translation>存储类型</translation>
    </message>
    <message>
        <source>%1 (fix: %2 &quot;%3&quot;)</source>
        <translation>%1（修复：%2 “%3”）</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::NamingPanel</name>
    <message>
        <source>The names and types of the chosen node and its members: type, or press F2, to edit a cell; Enter keeps the edit, Escape gives back the value</source>
        <translation>所选节点及其成员的名称与类型：直接输入或按 F2 编辑单元格；Enter 保留编辑，Escape 恢复原值</translation>
    </message>
    <message>
        <source>Class name for &amp;items of array</source>
        <translation>数组元素的类名(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Drop Them</source>
        <translation>丢弃它们(&amp;D)</translation>
    </message>
    <message>
        <source>Fix &amp;all</source>
        <translation>全部修复(&amp;A)</translation>
    </message>
    <message>
        <source>The chosen root and its members: choose a node to edit its name and type and those of its members</source>
        <translation>所选的根及其成员：选择一个节点以编辑它及其成员的名称与类型</translation>
    </message>
    <message>
        <source>The name of the class generated for the objects of this array</source>
        <translation>为此数组中的对象生成的类的名称</translation>
    </message>
    <message>
        <source>Names, types and storage attributes that will not compile or lose data</source>
        <translation>无法编译或会丢失数据的名称、类型和存储属性</translation>
    </message>
    <message>
        <source>Apply every suggested fix; each can still be changed afterwards (Alt+A)</source>
        <translation>应用所有建议的修复；之后仍可逐一更改（Alt+A）</translation>
    </message>
    <message>
        <source>Forget the edits that no longer apply (Alt+D)</source>
        <translation>丢弃不再适用的编辑（Alt+D）</translation>
    </message>
    <message>
        <source>&amp;Classes and members</source>
        <translation>类与成员(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Style…</source>
        <translation>命名风格(&amp;S)…</translation>
    </message>
    <message>
        <source>Name every property and class in the project&apos;s style, in one step (Alt+S)</source>
        <translation>按项目的风格一步命名每个属性和类（Alt+S）</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::NamingStep</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message numerus="yes">
        <source>%n edit(s) no longer apply: %1</source>
        <translation>
            <numerusform>%n 项编辑不再适用：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Drop Edits</source>
        <translation>丢弃编辑</translation>
    </message>
    <message>
        <source>Fix: %1</source>
        <translation>修复：%1</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>Fix all</source>
        <translation>全部修复</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>命名风格</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::ProjectDocument</name>
    <message>
        <source>Edit Name</source>
        <translation>编辑名称</translation>
    </message>
    <message>
        <source>Edit Type</source>
        <translation>编辑类型</translation>
    </message>
    <message>
        <source>Edit Storage</source>
        <translation>编辑存储属性</translation>
    </message>
    <message>
        <source>Edit Item Class</source>
        <translation>编辑元素类</translation>
    </message>
    <message>
        <source>%1 is larger than a project file can be (%2 MiB).</source>
        <translation>%1 超出了项目文件的大小上限（%2 MiB）。</translation>
    </message>
    <message>
        <source>%1 is no regular file; a project file is one.</source>
        <translation>%1 不是普通文件；项目文件必须是普通文件。</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>无法打开 %1：%2。</translation>
    </message>
    <message>
        <source>The project&apos;s sample &quot;%1&quot; is in none of the places tried: %2.</source>
        <translation>在尝试过的位置中都找不到项目的示例文件“%1”：%2。</translation>
    </message>
    <message>
        <source>JSONVelmora by Tarnek</source>
        <translation>JSONVelmora（Tarnek 出品）</translation>
    </message>
    <message>
        <source>The project&apos;s sample cannot be read. %1</source>
        <translation>无法读取项目的样本。%1</translation>
    </message>
    <message>
        <source>Cannot use this text — %1</source>
        <translation>无法使用此文本 — %1</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::SourcePanel</name>
    <message>
        <source>Paste source JSON text here</source>
        <translation>在此粘贴 JSON 源文本</translation>
    </message>
    <message>
        <source>Pasted text reformatted for editing: only white space between tokens changed</source>
        <translation>粘贴的文本已为编辑重新排版：只改动了记号之间的空白</translation>
    </message>
    <message>
        <source>&amp;Word wrap</source>
        <translation>自动换行(&amp;W)</translation>
    </message>
    <message>
        <source>The JSON text: paste it, open a file (Ctrl+O) or drop one on the window</source>
        <translation>JSON 文本：粘贴、打开文件（Ctrl+O）或将文件拖放到窗口上</translation>
    </message>
    <message>
        <source>Wrap long lines at the memo&apos;s width</source>
        <translation>按文本框的宽度折行显示长行</translation>
    </message>
    <message>
        <source>Word wrap is paused for this text: to wrap, the memo lays out all %1 MB of it at once. It comes back for a text under 1 MB.</source>
        <translation>此文本暂停自动换行：要换行，文本框须一次排版全部 %1 MB。文本小于 1 MB 时恢复。</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::StepList</name>
    <message>
        <source>Source JSON</source>
        <translation>原始JSON串</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>JSON结构预览</translation>
    </message>
    <message>
        <source>Names and Types</source>
        <translation>对象命名与类型</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码预览</translation>
    </message>
    <message>
        <source>The steps of the wizard; the current one is marked</source>
        <translation>向导的各个步骤；当前步骤已标出</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::StructurePanel</name>
    <message>
        <source>E&amp;xpand</source>
        <translation>展开(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Collapse</source>
        <translation>折叠(&amp;C)</translation>
    </message>
    <message>
        <source>Read all &amp;items</source>
        <translation>读取所有元素(&amp;I)</translation>
    </message>
    <message>
        <source>Open every node of the tree</source>
        <translation>展开树的每个节点</translation>
    </message>
    <message>
        <source>Close every node of the tree</source>
        <translation>折叠树的每个节点</translation>
    </message>
    <message>
        <source>Give each array&apos;s item class the members of all its items, each typed after its first value that is not null; off, the first item decides</source>
        <translation>让每个数组的元素类拥有其所有元素的成员，每个成员的类型取自其第一个非 null 值；关闭时由第一个元素决定</translation>
    </message>
    <message>
        <source>The structure of the whole text: choose the object, or array of objects, whose class becomes the root class (* opens a node&apos;s subtree)</source>
        <translation>整个文本的结构：选择一个对象或对象数组，其类将成为根类（* 展开节点的整个子树）</translation>
    </message>
    <message>
        <source>Select a node as &amp;root for generating code</source>
        <translation>选择一个节点作为生成代码的根(&amp;R)</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::StructureStep</name>
    <message>
        <source>%1; choose an object or an array of objects.</source>
        <translation>%1；请选择一个对象或对象数组。</translation>
    </message>
    <message>
        <source>The structure changed since the project was saved: %1</source>
        <translation>自项目保存以来结构已改变：%1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message numerus="yes">
        <source>; and %n more</source>
        <translation>
            <numerusform>；另有 %n 处</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The structure changed since the project was saved (%n change(s)); the Structure step lists them.</source>
        <translation>
            <numerusform>自项目保存以来结构已改变（%n 处）；“JSON结构预览”一步列出了这些改变。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>jsonvelmora::StructureTreeModel</name>
    <message>
        <source>Something here or below needs attention</source>
        <translation>此处或其下有需要处理的问题</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::StyleDialog</name>
    <message>
        <source>Changes nothing: every name and storage attribute already follows it</source>
        <translation>不作任何更改：每个名称和存储属性都已符合此风格</translation>
    </message>
    <message>
        <source>Changes %1 and %2</source>
        <translation>更改%1和%2</translation>
    </message>
    <message>
        <source>1 name</source>
        <translation>1 个名称</translation>
    </message>
    <message>
        <source>%1 names</source>
        <translation>%1 个名称</translation>
    </message>
    <message>
        <source>1 storage attribute</source>
        <translation>1 个存储属性</translation>
    </message>
    <message>
        <source>%1 storage attributes</source>
        <translation>%1 个存储属性</translation>
    </message>
    <message>
        <source>&amp;Copy storage for NSString, NSArray and NSDictionary</source>
        <translation>NSString、NSArray 和 NSDictionary 使用 copy 存储(&amp;C)</translation>
    </message>
    <message>
        <source>Naming Style</source>
        <translation>命名风格</translation>
    </message>
    <message>
        <source>Camel case: lowerCamel properties, UpperCamel classes</source>
        <translation>驼峰式：属性为 lowerCamel，类为 UpperCamel</translation>
    </message>
    <message>
        <source>Names as they are</source>
        <translation>保持名称原样</translation>
    </message>
    <message>
        <source>Put before every class name the style makes (TW: TWUser, TWStatusesItem)</source>
        <translation>加在此风格生成的每个类名之前（TW：TWUser、TWStatusesItem）</translation>
    </message>
    <message>
        <source>Their mutable kinds keep strong storage: copy would make them immutable</source>
        <translation>它们的可变类型保持 strong 存储：copy 会使其不可变</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>Class &amp;prefix:</source>
        <translation>类前缀(&amp;P)：</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::WizardWindow</name>
    <message>
        <source>&amp;Previous</source>
        <translation>上一步(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <source>Back to the step before</source>
        <translation>回到前一步</translation>
    </message>
    <message>
        <source>On to the next step (Ctrl+Return)</source>
        <translation>进入下一步（Ctrl+Return）</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>Put the text of a JSON file into the source memo</source>
        <translation>将 JSON 文件的文本放入源文本框</translation>
    </message>
    <message>
        <source>&amp;Save Code Files…</source>
        <translation>保存代码文件(&amp;S)…</translation>
    </message>
    <message>
        <source>Write the header and the implementation as files named after the root class</source>
        <translation>将头文件和实现文件写为以根类命名的文件</translation>
    </message>
    <message>
        <source>Open &amp;Project…</source>
        <translation>打开项目(&amp;P)…</translation>
    </message>
    <message>
        <source>Open a project file: its sample, root, options and edits</source>
        <translation>打开项目文件：其样本、根、选项和编辑</translation>
    </message>
    <message>
        <source>Save Pro&amp;ject…</source>
        <translation>保存项目(&amp;J)…</translation>
    </message>
    <message>
        <source>Keep the sample, root, options and edits in a project file</source>
        <translation>将样本、根、选项和编辑保存在项目文件中</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>Open one of the last files or projects opened or saved</source>
        <translation>打开最近打开或保存过的文件或项目</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Take back the last edit of a name, type, storage or item class</source>
        <translation>撤销最近一次对名称、类型、存储属性或元素类的编辑</translation>
    </message>
    <message>
        <source>Make again the edit last taken back</source>
        <translation>重做最近撤销的编辑</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销“%1”(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做“%1”(&amp;R)</translation>
    </message>
    <message>
        <source>Open JSON File</source>
        <translation>打开 JSON 文件</translation>
    </message>
    <message>
        <source>open another file</source>
        <translation>打开另一个文件</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>无法保存 %1：%2。</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <translation>已将 %1 保存到 %2</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>open another project</source>
        <translation>打开另一个项目</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>没有最近的文件</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>最近打开</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 已不存在。</translation>
    </message>
    <message>
        <source>&amp;Style…</source>
        <translation>命名风格(&amp;S)…</translation>
    </message>
    <message>
        <source>Name every property and class in the project&apos;s style, in one step</source>
        <translation>按项目的风格一步命名每个属性和类</translation>
    </message>
</context>
</TS>
