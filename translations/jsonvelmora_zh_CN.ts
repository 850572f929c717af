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
    <message>
        <source>Chec&amp;ked reading</source>
        <translation>带检查的读取(&amp;K)</translation>
    </message>
    <message>
        <source>Give each class modelWithDictionary:error:, which refuses a dictionary that lacks a required member or holds a value of another kind</source>
        <translation>为每个类添加 modelWithDictionary:error:，它拒绝缺少必需成员或含有其他类型值的字典</translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>number out of range: its magnitude exceeds the largest double (about 1.8e308)</source>
        <translation>数字超出范围：其绝对值超过 double 的最大值（约 1.8e308）</translation>
    </message>
    <message>
        <source>the text is %1: there are no members to model</source>
        <translation>文本是%1：没有可建模的成员</translation>
    </message>
    <message>
        <source>a low surrogate escape (\uDC00 to \uDFFF) must follow a high surrogate escape</source>
        <translation>高代理转义之后必须跟低代理转义（\uDC00 到 \uDFFF）</translation>
    </message>
    <message>
        <source>control character %1 must be written as an escape inside a string</source>
        <translation>字符串中的控制字符 %1 必须写成转义</translation>
    </message>
    <message>
        <source>a NUL character is not allowed in JSON text</source>
        <translation>JSON 文本中不允许 NUL 字符</translation>
    </message>
    <message>
        <source>the text ends early: %1</source>
        <translation>文本提前结束：%1</translation>
    </message>
    <message>
        <source>the text is empty; a JSON object or array is expected</source>
        <translation>文本为空；需要一个 JSON 对象或数组</translation>
    </message>
    <message>
        <source>the text holds only white space; a JSON object or array is expected</source>
        <translation>文本只有空白；需要一个 JSON 对象或数组</translation>
    </message>
    <message>
        <source>unexpected text after the top value</source>
        <translation>顶层值之后有多余的文本</translation>
    </message>
    <message>
        <source>expected a JSON value</source>
        <translation>此处应为 JSON 值</translation>
    </message>
    <message>
        <source>expected a member name in double quotes</source>
        <translation>此处应为双引号括起的成员名</translation>
    </message>
    <message>
        <source>expected &apos;:&apos; after a member name</source>
        <translation>成员名之后应为 ':'</translation>
    </message>
    <message>
        <source>expected &apos;,&apos; or &apos;}&apos; after an object member</source>
        <translation>对象成员之后应为 ',' 或 '}'</translation>
    </message>
    <message>
        <source>expected &apos;,&apos; or &apos;]&apos; after an array element</source>
        <translation>数组元素之后应为 ',' 或 ']'</translation>
    </message>
    <message>
        <source>a \u escape needs four hexadecimal digits</source>
        <translation>\u 转义需要四个十六进制数字</translation>
    </message>
    <message>
        <source>a high surrogate escape (\uD800 to \uDBFF) must be followed by a low surrogate escape</source>
        <translation>高代理转义（\uD800 到 \uDBFF）之后必须跟低代理转义</translation>
    </message>
    <message>
        <source>invalid escape sequence in a string</source>
        <translation>字符串中有无效的转义序列</translation>
    </message>
    <message>
        <source>the text ends inside a string</source>
        <translation>文本在字符串内部结束</translation>
    </message>
    <message>
        <source>invalid UTF-8 byte sequence</source>
        <translation>无效的 UTF-8 字节序列</translation>
    </message>
    <message>
        <source>expected a digit after the decimal point</source>
        <translation>小数点之后应为数字</translation>
    </message>
    <message>
        <source>expected a digit in the exponent</source>
        <translation>指数中应为数字</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>语法错误</translation>
    </message>
    <message>
        <source>the text is too large: it must be under 4 GiB</source>
        <translation>文本太大：必须小于 4 GiB</translation>
    </message>
    <message>
        <source>the items hold more than 1,000,000 distinct members, too many to merge; read only first items instead</source>
        <translation>各项共有超过 1,000,000 个不同的成员，太多而无法合并；请改为只读取第一项</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>第 %1 行，第 %2 列：%3</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>数组</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>字符串</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>布尔值</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>the text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>an empty array</source>
        <translation>空数组</translation>
    </message>
    <message>
        <source>an array whose items are no objects</source>
        <translation>各项都不是对象的数组</translation>
    </message>
    <message>
        <source>an array whose first item is no object</source>
        <translation>第一项不是对象的数组</translation>
    </message>
    <message>
        <source>%1 is %2: there are no members to model</source>
        <translation>%1 是%2：没有可建模的成员</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>超过 %1</translation>
    </message>
    <message>
        <source>the structure would have %1 nodes, more than the %2 this tool builds</source>
        <translation>结构将有 %1 个节点，超过本工具可构建的 %2 个</translation>
    </message>
    <message>
        <source>%1; repeated keys repeat the members of their first occurrence</source>
        <translation>%1；重复的键会重复其首次出现时的成员</translation>
    </message>
    <message>
        <source>not enough memory to hold the document</source>
        <translation>内存不足，无法容纳文档</translation>
    </message>
    <message>
        <source>not a JSON Pointer: it must be empty or start with &apos;/&apos;, and &apos;~&apos; must be followed by 0 or 1</source>
        <translation>不是 JSON Pointer：它必须为空或以 '/' 开头，且 '~' 之后必须是 0 或 1</translation>
    </message>
    <message>
        <source>the tree is empty</source>
        <translation>树为空</translation>
    </message>
    <message>
        <source>the tree shows an array by its first element: the step after &quot;%1&quot; must be 0</source>
        <translation>树以数组的第一个元素显示数组："%1" 之后的一步必须是 0</translation>
    </message>
    <message>
        <source>the first element of &quot;%1&quot; is not an object</source>
        <translation>"%1" 的第一个元素不是对象</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no members</source>
        <translation>"%1" 没有成员</translation>
    </message>
    <message>
        <source>no member &quot;%1&quot; in the tree</source>
        <translation>树中没有成员 "%1"</translation>
    </message>
    <message>
        <source>an array&apos;s item has no node of its own: its members are below &quot;%1&quot;, whose pointer is &quot;%2&quot;</source>
        <translation>数组的项没有自己的节点：其成员位于 "%1" 之下，其指针为 "%2"</translation>
    </message>
    <message>
        <source>%1 null</source>
        <translation>%1 个 null</translation>
    </message>
    <message>
        <source>%1 object</source>
        <translation>%1 个对象</translation>
    </message>
    <message>
        <source>%1 array</source>
        <translation>%1 个数组</translation>
    </message>
    <message>
        <source>%1 number</source>
        <translation>%1 个数字</translation>
    </message>
    <message>
        <source>%1 string</source>
        <translation>%1 个字符串</translation>
    </message>
    <message>
        <source>%1 boolean</source>
        <translation>%1 个布尔值</translation>
    </message>
    <message>
        <source>%1 nulls</source>
        <translation>%1 个 null</translation>
    </message>
    <message>
        <source>%1 objects</source>
        <translation>%1 个对象</translation>
    </message>
    <message>
        <source>%1 arrays</source>
        <translation>%1 个数组</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <translation>%1 个数字</translation>
    </message>
    <message>
        <source>%1 strings</source>
        <translation>%1 个字符串</translation>
    </message>
    <message>
        <source>%1 booleans</source>
        <translation>%1 个布尔值</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 项</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 项</translation>
    </message>
    <message>
        <source>empty array</source>
        <translation>空数组</translation>
    </message>
    <message>
        <source>array of %1</source>
        <translation>数组，含 %1</translation>
    </message>
    <message>
        <source>array of %1 in %2 arrays</source>
        <translation>数组，%2 个数组中共含 %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>数字 %1</translation>
    </message>
    <message>
        <source>string &quot;%1&quot;</source>
        <translation>字符串 "%1"</translation>
    </message>
    <message>
        <source>empty object</source>
        <translation>空对象</translation>
    </message>
    <message>
        <source>object with %1</source>
        <translation>对象，含 %1</translation>
    </message>
    <message>
        <source>%1 member</source>
        <translation>%1 个成员</translation>
    </message>
    <message>
        <source>%1 members</source>
        <translation>%1 个成员</translation>
    </message>
    <message>
        <source>the root class has no name</source>
        <translation>根类没有名称</translation>
    </message>
    <message>
        <source>the root class name &quot;%1&quot; names a folder</source>
        <translation>根类名称 "%1" 是一个文件夹名</translation>
    </message>
    <message>
        <source>the root class name may not hold a slash, a quote, a line break or a NUL</source>
        <translation>根类名称不能包含斜杠、引号、换行或 NUL</translation>
    </message>
    <message>
        <source>in %1 of %2 items</source>
        <translation>出现在 %2 项中的 %1 项</translation>
    </message>
    <message>
        <source>in a repeat of its key</source>
        <translation>出现在其键的一次重复中</translation>
    </message>
    <message>
        <source>in %1 repeats of its key</source>
        <translation>出现在其键的 %1 次重复中</translation>
    </message>
    <message>
        <source>a number beyond 64 bits</source>
        <translation>超出 64 位的数字</translation>
    </message>
    <message>
        <source>null in the sample, %1 %2</source>
        <translation>示例中为 null，%1%2</translation>
    </message>
    <message>
        <source>null %1: %2 %3</source>
        <translation>null %1：%2 %3</translation>
    </message>
    <message>
        <source>raises on load (or use null-safe initializers)</source>
        <translation>在加载时抛出异常（或使用空值安全的初始化方法）</translation>
    </message>
    <message>
        <source>reads it as 0, and the write-back writes 0</source>
        <translation>将其读作 0，回写时写出 0</translation>
    </message>
    <message>
        <source>reads it as NO, and the write-back writes false</source>
        <translation>将其读作 NO，回写时写出 false</translation>
    </message>
    <message>
        <source>raises on load</source>
        <translation>在加载时抛出异常</translation>
    </message>
    <message>
        <source>raises on load; use null-safe initializers</source>
        <translation>在加载时抛出异常；请使用空值安全的初始化方法</translation>
    </message>
    <message>
        <source>%1 of a later item loses digits as %2</source>
        <translation>后续项中的 %1 作为 %2 会丢失位数</translation>
    </message>
    <message>
        <source>a fraction in later items: %1 drops it</source>
        <translation>后续项中有小数：%1 会丢弃它</translation>
    </message>
    <message>
        <source>%1 cannot hold %2 of a later item</source>
        <translation>%1 无法容纳后续项中的 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2: reading it raises; use null-safe initializers</source>
        <translation>%1 %2：读取时抛出异常；请使用空值安全的初始化方法</translation>
    </message>
    <message>
        <source>%1 of %2 items is no object (%3): reading it raises; use null-safe initializers</source>
        <translation>%2 项中有 %1 项不是对象（%3）：读取时抛出异常；请使用空值安全的初始化方法</translation>
    </message>
    <message>
        <source>%1 of %2 items are no objects (the first: %3): reading them raises; use null-safe initializers</source>
        <translation>%2 项中有 %1 项不是对象（第一个：%3）：读取时抛出异常；请使用空值安全的初始化方法</translation>
    </message>
    <message>
        <source>missing from %1 of %2 items: %3 %4</source>
        <translation>%2 项中有 %1 项缺少它：%3 %4</translation>
    </message>
    <message>
        <source>reads it as 0</source>
        <translation>将其读作 0</translation>
    </message>
    <message>
        <source>%1, but %2 item is an object: read all items for an item class</source>
        <translation>%1，但有 %2 项是对象：读取所有项以得到项类</translation>
    </message>
    <message>
        <source>%1, but %2 items are objects: read all items for an item class</source>
        <translation>%1，但有 %2 项是对象：读取所有项以得到项类</translation>
    </message>
    <message>
        <source>the first item is %1</source>
        <translation>第一项是%1</translation>
    </message>
    <message>
        <source>the array is empty in the sample</source>
        <translation>示例中数组为空</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 以及另外 %2 个</translation>
    </message>
    <message>
        <source>later items have members that the class lacks: %1 (read all items)</source>
        <translation>后续项有该类缺少的成员：%1（请读取所有项）</translation>
    </message>
    <message>
        <source>the class name is empty</source>
        <translation>类名为空</translation>
    </message>
    <message>
        <source>class name %1 is no identifier</source>
        <translation>类名 %1 不是标识符</translation>
    </message>
    <message>
        <source>class name %1 %2</source>
        <translation>类名 %1 %2</translation>
    </message>
    <message>
        <source>class name %1 is hidden by a parameter of the value-semantics methods</source>
        <translation>类名 %1 被值语义方法的参数遮蔽</translation>
    </message>
    <message>
        <source>class name %1 is already taken by another class of the text</source>
        <translation>类名 %1 已被文本中的另一个类占用</translation>
    </message>
    <message>
        <source>the write-back cannot write a %1 member as JSON: %2</source>
        <translation>回写无法将 %1 成员写成 JSON：%2</translation>
    </message>
    <message>
        <source>it may hold an object JSON cannot hold</source>
        <translation>它可能持有 JSON 无法表示的对象</translation>
    </message>
    <message>
        <source>it knows no NSNumber for the type</source>
        <translation>它不知道该类型对应的 NSNumber</translation>
    </message>
    <message>
        <source>keys such as %1 are data (ids or names), not fields</source>
        <translation>诸如 %1 的键是数据（ID 或名称），而不是字段</translation>
    </message>
    <message>
        <source>the type is empty</source>
        <translation>类型为空</translation>
    </message>
    <message>
        <source>type %1 is no type name</source>
        <translation>类型 %1 不是类型名</translation>
    </message>
    <message>
        <source>%1 does not fit %2</source>
        <translation>%1 超出 %2 的范围</translation>
    </message>
    <message>
        <source>%1 is not whole: %2 drops the fraction</source>
        <translation>%1 不是整数：%2 会丢弃小数部分</translation>
    </message>
    <message>
        <source>%1 loses digits as %2</source>
        <translation>%1 作为 %2 会丢失位数</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>名称为空</translation>
    </message>
    <message>
        <source>name %1 is no identifier</source>
        <translation>名称 %1 不是标识符</translation>
    </message>
    <message>
        <source>name %1 %2</source>
        <translation>名称 %1 %2</translation>
    </message>
    <message>
        <source>name %1 is a method the write-back adds to every class</source>
        <translation>名称 %1 是回写为每个类添加的方法</translation>
    </message>
    <message>
        <source>name %1 makes ARC read the getter as returning an object the caller owns</source>
        <translation>名称 %1 使 ARC 认为其 getter 返回调用者拥有的对象</translation>
    </message>
    <message>
        <source>class %1 already has a property named %2 (or one with its setter)</source>
        <translation>类 %1 已有名为 %2 的属性（或 setter 相同的属性）</translation>
    </message>
    <message>
        <source>name %1 and the property %2 of class %3 would share an instance variable</source>
        <translation>名称 %1 与类 %3 的属性 %2 将共用一个实例变量</translation>
    </message>
    <message>
        <source>name %1 gives the array&apos;s local variables the names of another array&apos;s</source>
        <translation>名称 %1 使该数组的局部变量与另一个数组的同名</translation>
    </message>
    <message>
        <source>the repeated key %1 gives two arrays of objects the same local variables</source>
        <translation>重复的键 %1 使两个对象数组使用相同的局部变量</translation>
    </message>
    <message>
        <source>storage %1 is no storage attribute</source>
        <translation>存储 %1 不是存储特性</translation>
    </message>
    <message>
        <source>storage %1 needs an object type, and %2 is a scalar</source>
        <translation>存储 %1 需要对象类型，而 %2 是标量</translation>
    </message>
    <message>
        <source>storage %1 does not keep the %2 object alive</source>
        <translation>存储 %1 不会保持 %2 对象存活</translation>
    </message>
    <message>
        <source>a number cannot be read into %1</source>
        <translation>数字无法读入 %1</translation>
    </message>
    <message>
        <source>a boolean is read as BOOL, which %1 cannot hold</source>
        <translation>布尔值按 BOOL 读取，%1 无法容纳</translation>
    </message>
    <message>
        <source>an array of objects is built as an NSMutableArray, which %1 cannot hold</source>
        <translation>对象数组按 NSMutableArray 构建，%1 无法容纳</translation>
    </message>
    <message>
        <source>the member is declared as %1*, which cannot hold the object the dictionary gives</source>
        <translation>成员声明为 %1*，无法容纳字典给出的对象</translation>
    </message>
    <message>
        <source>is a C keyword</source>
        <translation>是 C 关键字</translation>
    </message>
    <message>
        <source>is a keyword of C11</source>
        <translation>是 C11 的关键字</translation>
    </message>
    <message>
        <source>is a keyword of the GNU C dialect the compiler uses</source>
        <translation>是编译器所用 GNU C 方言的关键字</translation>
    </message>
    <message>
        <source>is an ownership qualifier of ARC</source>
        <translation>是 ARC 的所有权限定符</translation>
    </message>
    <message>
        <source>is a nullability keyword</source>
        <translation>是可空性关键字</translation>
    </message>
    <message>
        <source>is a keyword of the compiler</source>
        <translation>是编译器的关键字</translation>
    </message>
    <message>
        <source>is the preprocessor&apos;s pragma operator</source>
        <translation>是预处理器的 pragma 运算符</translation>
    </message>
    <message>
        <source>is a macro the compiler predefines</source>
        <translation>是编译器预定义的宏</translation>
    </message>
    <message>
        <source>is a macro of GNUstep&apos;s compiler flags</source>
        <translation>是 GNUstep 编译选项中的宏</translation>
    </message>
    <message>
        <source>is a macro of the C library&apos;s headers</source>
        <translation>是 C 库头文件中的宏</translation>
    </message>
    <message>
        <source>is a macro of the Foundation headers or the system headers they include</source>
        <translation>是 Foundation 头文件或其包含的系统头文件中的宏</translation>
    </message>
    <message>
        <source>is reserved: C keeps names that begin with &quot;__&quot; or &quot;_&quot; and an uppercase letter for the compiler and its library</source>
        <translation>是保留名称：C 将以 "__" 或 "_" 加大写字母开头的名称留给编译器及其库</translation>
    </message>
    <message>
        <source>is a method of NSObject: the property would replace it for every caller</source>
        <translation>是 NSObject 的方法：该属性会为所有调用者替换它</translation>
    </message>
    <message>
        <source>is a memory-management method of NSObject that ARC forbids defining</source>
        <translation>是 ARC 禁止定义的 NSObject 内存管理方法</translation>
    </message>
    <message>
        <source>is a method initWithDictionary: sends to the dictionary&apos;s values: a second method of that name makes the call ambiguous</source>
        <translation>是 initWithDictionary: 向字典的值发送的方法：再有一个同名方法会使调用产生歧义</translation>
    </message>
    <message>
        <source>is a Foundation class</source>
        <translation>是 Foundation 类</translation>
    </message>
    <message>
        <source>is a type of the Objective-C runtime</source>
        <translation>是 Objective-C 运行时的类型</translation>
    </message>
    <message>
        <source>is a type of the Foundation headers</source>
        <translation>是 Foundation 头文件中的类型</translation>
    </message>
    <message>
        <source>is a type of the C library headers Foundation includes</source>
        <translation>是 Foundation 所包含的 C 库头文件中的类型</translation>
    </message>
    <message>
        <source>is a function the Foundation headers declare</source>
        <translation>是 Foundation 头文件声明的函数</translation>
    </message>
    <message>
        <source>is a name initWithDictionary: uses itself</source>
        <translation>是 initWithDictionary: 自己使用的名称</translation>
    </message>
    <message>
        <source>is the function the JSON methods report their errors with</source>
        <translation>是 JSON 方法用来报告错误的函数</translation>
    </message>
    <message>
        <source>is the function null-safe initializers read their members with</source>
        <translation>是空值安全的初始化方法用来读取成员的函数</translation>
    </message>
    <message>
        <source>gives the property the instance variable &quot;_&quot; and its name, which is a keyword or a macro</source>
        <translation>使属性的实例变量为 "_" 加其名称，而那是关键字或宏</translation>
    </message>
    <message>
        <source>the style would make edits whose pointers take %1 MB, more than the %2 MB one step may keep</source>
        <translation>该风格产生的编辑其指针将占用 %1 MB，超过一步可保存的 %2 MB</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>为空</translation>
    </message>
    <message>
        <source>is not UTF-8</source>
        <translation>不是 UTF-8</translation>
    </message>
    <message>
        <source>holds a line break (%1)</source>
        <translation>包含换行（%1）</translation>
    </message>
    <message>
        <source>holds a control character (%1)</source>
        <translation>包含控制字符（%1）</translation>
    </message>
    <message>
        <source>holds a space or an invisible character (%1)</source>
        <translation>包含空格或不可见字符（%1）</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;</source>
        <translation>包含 "%1"</translation>
    </message>
    <message>
        <source>holds %1, which is not ASCII</source>
        <translation>包含非 ASCII 字符 %1</translation>
    </message>
    <message>
        <source>starts with a digit</source>
        <translation>以数字开头</translation>
    </message>
    <message>
        <source>is none of the storage attributes</source>
        <translation>不是任何一种存储特性</translation>
    </message>
    <message>
        <source>%1; a name is letters, digits and _</source>
        <translation>%1；名称由字母、数字和 _ 组成</translation>
    </message>
    <message>
        <source>%1; a type is a name of letters, digits and _, or a C scalar type such as unsigned long long</source>
        <translation>%1；类型是由字母、数字和 _ 组成的名称，或 C 标量类型（如 unsigned long long）</translation>
    </message>
    <message>
        <source>%1; storage is assign, copy, retain, strong, weak or unsafe_unretained</source>
        <translation>%1；存储为 assign、copy、retain、strong、weak 或 unsafe_unretained</translation>
    </message>
    <message>
        <source>%1; a class prefix is ASCII letters, digits and _, and starts with no digit</source>
        <translation>%1；类前缀由 ASCII 字母、数字和 _ 组成，且不以数字开头</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true 或 false</translation>
    </message>
    <message>
        <source>a project file</source>
        <translation>项目文件</translation>
    </message>
    <message>
        <source>a project file needs &quot;version&quot;</source>
        <translation>项目文件需要 "version"</translation>
    </message>
    <message>
        <source>format version %1 is unknown; this JSONVelmora reads version %2</source>
        <translation>格式版本 %1 未知；此 JSONVelmora 读取版本 %2</translation>
    </message>
    <message>
        <source>a project file needs &quot;sample&quot;</source>
        <translation>项目文件需要 "sample"</translation>
    </message>
    <message>
        <source>&quot;step&quot; must be &quot;source&quot;, &quot;structure&quot;, &quot;naming&quot; or &quot;code&quot;</source>
        <translation>"step" 必须是 "source"、"structure"、"naming" 或 "code"</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>未知字段 "%1"</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot; in &quot;code&quot;</source>
        <translation>"code" 中的未知字段 "%1"</translation>
    </message>
    <message>
        <source>the edits of &quot;%1&quot;</source>
        <translation>"%1" 的编辑</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot; in the edits of &quot;%2&quot;</source>
        <translation>"%2" 的编辑中的未知字段 "%1"</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot;</source>
        <translation>"%2" 的 "%1"</translation>
    </message>
    <message>
        <source>the kind of &quot;%1&quot;</source>
        <translation>"%1" 的种类</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot; in &quot;structure&quot;</source>
        <translation>"structure" 中的未知字段 "%1"</translation>
    </message>
    <message>
        <source>%1 must be %2, not %3</source>
        <translation>%1 必须是%2，而不是%3</translation>
    </message>
    <message>
        <source>a text of the project (the sample, a key or an edit) is not UTF-8</source>
        <translation>项目中的文本（示例、键或编辑）不是 UTF-8</translation>
    </message>
    <message>
        <source>the project is larger than a project file can be (%1 MiB)</source>
        <translation>项目超过了项目文件的大小上限（%1 MiB）</translation>
    </message>
    <message>
        <source>not a project file: the text is %1; a project file is UTF-8</source>
        <translation>不是项目文件：文本是 %1；项目文件是 UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>"%1" 出现了两次</translation>
    </message>
    <message>
        <source>nested deeper than a project file is</source>
        <translation>嵌套深度超过项目文件允许的深度</translation>
    </message>
    <message>
        <source>a NUL character is no JSON</source>
        <translation>NUL 字符不是 JSON</translation>
    </message>
    <message>
        <source>not a project file: %1</source>
        <translation>不是项目文件：%1</translation>
    </message>
    <message>
        <source>%1: added (%2)</source>
        <translation>%1：新增（%2）</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1：%2 → %3</translation>
    </message>
    <message>
        <source>%1: gone (was %2)</source>
        <translation>%1：已消失（原为 %2）</translation>
    </message>
    <message>
        <source>%1: the code leaves it out</source>
        <translation>%1：代码中略去它</translation>
    </message>
    <message>
        <source>a number, true or false</source>
        <translation>数字、true 或 false</translation>
    </message>
    <message>
        <source>a number, a string, true or false</source>
        <translation>数字、字符串、true 或 false</translation>
    </message>
    <message>
        <source>the type %1 takes no default</source>
        <translation>类型 %1 不接受默认值</translation>
    </message>
    <message>
        <source>the default %1 does not suit %2, which takes %3</source>
        <translation>默认值 %1 不适合 %2，它接受%3</translation>
    </message>
    <message>
        <source>the default %1 is out of the range of %2</source>
        <translation>默认值 %1 超出 %2 的范围</translation>
    </message>
    <message>
        <source>the default %1 is not a whole number, as %2 needs</source>
        <translation>默认值 %1 不是 %2 所需的整数</translation>
    </message>
    <message>
        <source>the default %1 loses digits as %2</source>
        <translation>默认值 %1 作为 %2 会丢失位数</translation>
    </message>
    <message>
        <source>is not one JSON value</source>
        <translation>不是一个 JSON 值</translation>
    </message>
    <message>
        <source>is or holds null</source>
        <translation>是 null 或含有 null</translation>
    </message>
    <message>
        <source>holds an array or object inside an array or object</source>
        <translation>在数组或对象中含有数组或对象</translation>
    </message>
    <message>
        <source>is not a JSON array of one or more strings</source>
        <translation>不是由一个或多个字符串组成的 JSON 数组</translation>
    </message>
    <message>
        <source>%1; a default is one JSON value other than null, on one line, and an array or object in it holds strings, numbers and booleans</source>
        <translation>%1；默认值是写在一行上的、非 null 的一个 JSON 值，其中的数组或对象只含字符串、数字和布尔值</translation>
    </message>
    <message>
        <source>%1; fallback keys are a JSON array of strings on one line, such as [&quot;a&quot;,&quot;b&quot;]</source>
        <translation>%1；备用键是写在一行上的字符串 JSON 数组，例如 ["a","b"]</translation>
    </message>
    <message>
        <source>the top value is %1, but the first sample&apos;s is %2</source>
        <translation>顶层值是%1，但第一个样本的顶层值是%2</translation>
    </message>
    <message>
        <source>the samples are too large together: they must be under 4 GiB</source>
        <translation>这些样本合计太大：必须小于 4 GiB</translation>
    </message>
    <message>
        <source>in %1 of %2 objects</source>
        <translation>出现在 %2 个对象中的 %1 个</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>in %1 of %2 samples</source>
        <translation>出现在 %2 个样本中的 %1 个</translation>
    </message>
    <message>
        <source>missing from %1 of %2 samples: %3 %4</source>
        <translation>%2 个样本中有 %1 个缺少它：%3 %4</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot; in %2</source>
        <translation>%2 中的未知字段 "%1"</translation>
    </message>
    <message>
        <source>%1&apos;s &quot;%2&quot;</source>
        <translation>%1 的 "%2"</translation>
    </message>
    <message>
        <source>%1 needs either &quot;path&quot; or &quot;text&quot;</source>
        <translation>%1 需要 "path" 或 "text" 之一</translation>
    </message>
    <message>
        <source>sample %1</source>
        <translation>样本 %1</translation>
    </message>
    <message>
        <source>%1&apos;s &quot;path&quot; is empty</source>
        <translation>%1 的 "path" 为空</translation>
    </message>
    <message>
        <source>%1&apos;s &quot;path&quot; holds a NUL character (\u0000)</source>
        <translation>%1 的 "path" 包含 NUL 字符（\u0000）</translation>
    </message>
    <message>
        <source>name %1 is a method the checked reading adds to every class</source>
        <translation>名称 %1 是带检查的读取为每个类添加的方法</translation>
    </message>
    <message>
        <source>is neither of the two words</source>
        <translation>不是这两个词之一</translation>
    </message>
    <message>
        <source>%1; a member&apos;s presence is required or optional</source>
        <translation>%1；成员的出现方式是 required 或 optional</translation>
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
    <message>
        <source>default</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>fallback keys</source>
        <translation>备用键</translation>
    </message>
    <message>
        <source>presence</source>
        <translation>出现方式</translation>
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
    <message>
        <source>The %1 “%2” is not one JSON value.</source>
        <translation>%1“%2”不是一个 JSON 值。</translation>
    </message>
    <message>
        <source>The %1 “%2” is or holds null.</source>
        <translation>%1“%2”是 null 或含有 null。</translation>
    </message>
    <message>
        <source>The %1 “%2” holds an array or object inside an array or object.</source>
        <translation>%1“%2”在数组或对象中含有数组或对象。</translation>
    </message>
    <message>
        <source>The %1 “%2” is not a JSON array of one or more strings.</source>
        <translation>%1“%2”不是由一个或多个字符串组成的 JSON 数组。</translation>
    </message>
    <message>
        <source>A default is one JSON value other than null, on one line; an array or object in it holds strings, numbers and booleans.</source>
        <translation>默认值是写在一行上的、非 null 的一个 JSON 值；其中的数组或对象只含字符串、数字和布尔值。</translation>
    </message>
    <message>
        <source>Fallback keys are a JSON array of strings on one line, such as [&quot;avatarUrl&quot;,&quot;avatar&quot;].</source>
        <translation>备用键是写在一行上的字符串 JSON 数组，例如 [&quot;avatarUrl&quot;,&quot;avatar&quot;]。</translation>
    </message>
    <message>
        <source>The %1 “%2” is neither required nor optional.</source>
        <translation>%1“%2”既不是 required 也不是 optional。</translation>
    </message>
    <message>
        <source>A member&apos;s presence is required or optional.</source>
        <translation>成员的出现方式是 required 或 optional。</translation>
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
    <message>
        <source>Remove Sample</source>
        <translation>移除样本</translation>
    </message>
    <message>
        <source>The text of sample %1 is in no file: removed, it is gone.</source>
        <translation>样本 %1 的文本不在任何文件中：移除后将无法找回。</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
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
    <message>
        <source>Default</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Presence</source>
        <translation>出现方式</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>备用键</translation>
    </message>
    <message>
        <source>Required: every object read has the member, not null; optional: it may be missing</source>
        <translation>必需：读取的每个对象都有此成员且不为 null；可选：它可能缺失</translation>
    </message>
    <message>
        <source>The JSON value the member takes when its key is missing or null</source>
        <translation>成员的键缺失或为 null 时取的 JSON 值</translation>
    </message>
    <message>
        <source>Fallback keys: the other keys the member is read from, in order, when its own is missing</source>
        <translation>备用键：成员自己的键缺失时，依次从中读取的其他键</translation>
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
    <message>
        <source>Edit Default</source>
        <translation>编辑默认值</translation>
    </message>
    <message>
        <source>Edit Fallback Keys</source>
        <translation>编辑备用键</translation>
    </message>
    <message>
        <source>Cannot use sample %1 — %2</source>
        <translation>无法使用样本 %1 — %2</translation>
    </message>
    <message>
        <source>Edit Presence</source>
        <translation>编辑出现方式</translation>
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
    <message>
        <source>The samples of one API, whose members merge into one model</source>
        <translation>同一接口的各个样本，其成员合并为一个模型</translation>
    </message>
    <message>
        <source>Show the samples beyond the tabs in view</source>
        <translation>显示可见标签之外的样本</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::SourceStep</name>
    <message>
        <source>Sample %1</source>
        <translation>样本 %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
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
    <message>
        <source>&amp;Add Sample…</source>
        <translation>添加样本(&amp;A)…</translation>
    </message>
    <message>
        <source>Add another response of the same API as a sample: the members of every sample merge into one model</source>
        <translation>将同一接口的另一个响应添加为样本：所有样本的成员合并为一个模型</translation>
    </message>
    <message>
        <source>Remo&amp;ve Sample</source>
        <translation>移除样本(&amp;V)</translation>
    </message>
    <message>
        <source>Remove the sample the memo shows</source>
        <translation>移除编辑区显示的样本</translation>
    </message>
    <message>
        <source>Add Sample</source>
        <translation>添加样本</translation>
    </message>
</context>
</TS>
