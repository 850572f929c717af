<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CodeFilePair</name>
    <message>
        <source>Cannot write “%1”: %2.</source>
        <translation>Cannot write “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>CodeOption</name>
    <message>
        <source>Auto-&amp;synthesize properties</source>
        <translation>Auto-&amp;synthesize properties</translation>
    </message>
    <message>
        <source>Write an @synthesize line for every property</source>
        <translation>Write an @synthesize line for every property</translation>
    </message>
    <message>
        <source>&amp;Declare property instances</source>
        <translation>&amp;Declare property instances</translation>
    </message>
    <message>
        <source>Declare an instance variable for every property</source>
        <translation>Declare an instance variable for every property</translation>
    </message>
    <message>
        <source>Null-safe &amp;initializers</source>
        <translation>Null-safe &amp;initializers</translation>
    </message>
    <message>
        <source>Read a member that is null, missing or of another class as nil, 0 or NO instead of raising</source>
        <translation>Read a member that is null, missing or of another class as nil, 0 or NO instead of raising</translation>
    </message>
    <message>
        <source>Modern &amp;Objective-C</source>
        <translation>Modern &amp;Objective-C</translation>
    </message>
    <message>
        <source>Annotate the header for Swift: nullable members, lightweight generics, instancetype</source>
        <translation>Annotate the header for Swift: nullable members, lightweight generics, instancetype</translation>
    </message>
    <message>
        <source>Write &amp;back to dictionaries</source>
        <translation>Write &amp;back to dictionaries</translation>
    </message>
    <message>
        <source>Give each class dictionaryRepresentation, modelWithJSONData:error: and JSONDataWithError:</source>
        <translation>Give each class dictionaryRepresentation, modelWithJSONData:error: and JSONDataWithError:</translation>
    </message>
    <message>
        <source>Val&amp;ue semantics</source>
        <translation>Val&amp;ue semantics</translation>
    </message>
    <message>
        <source>Make each class archivable (NSSecureCoding) and copyable (NSCopying), with isEqual:, hash and description from all its members</source>
        <translation>Make each class archivable (NSSecureCoding) and copyable (NSCopying), with isEqual:, hash and description from all its members</translation>
    </message>
    <message>
        <source>Chec&amp;ked reading</source>
        <translation>Chec&amp;ked reading</translation>
    </message>
    <message>
        <source>Give each class modelWithDictionary:error:, which refuses a dictionary that lacks a required member or holds a value of another kind</source>
        <translation>Give each class modelWithDictionary:error:, which refuses a dictionary that lacks a required member or holds a value of another kind</translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>number out of range: its magnitude exceeds the largest double (about 1.8e308)</source>
        <translation>number out of range: its magnitude exceeds the largest double (about 1.8e308)</translation>
    </message>
    <message>
        <source>the text is %1: there are no members to model</source>
        <translation>the text is %1: there are no members to model</translation>
    </message>
    <message>
        <source>a low surrogate escape (\uDC00 to \uDFFF) must follow a high surrogate escape</source>
        <translation>a low surrogate escape (\uDC00 to \uDFFF) must follow a high surrogate escape</translation>
    </message>
    <message>
        <source>control character %1 must be written as an escape inside a string</source>
        <translation>control character %1 must be written as an escape inside a string</translation>
    </message>
    <message>
        <source>a NUL character is not allowed in JSON text</source>
        <translation>a NUL character is not allowed in JSON text</translation>
    </message>
    <message>
        <source>the text ends early: %1</source>
        <translation>the text ends early: %1</translation>
    </message>
    <message>
        <source>the text is empty; a JSON object or array is expected</source>
        <translation>the text is empty; a JSON object or array is expected</translation>
    </message>
    <message>
        <source>the text holds only white space; a JSON object or array is expected</source>
        <translation>the text holds only white space; a JSON object or array is expected</translation>
    </message>
    <message>
        <source>unexpected text after the top value</source>
        <translation>unexpected text after the top value</translation>
    </message>
    <message>
        <source>expected a JSON value</source>
        <translation>expected a JSON value</translation>
    </message>
    <message>
        <source>expected a member name in double quotes</source>
        <translation>expected a member name in double quotes</translation>
    </message>
    <message>
        <source>expected &apos;:&apos; after a member name</source>
        <translation>expected ':' after a member name</translation>
    </message>
    <message>
        <source>expected &apos;,&apos; or &apos;}&apos; after an object member</source>
        <translation>expected ',' or '}' after an object member</translation>
    </message>
    <message>
        <source>expected &apos;,&apos; or &apos;]&apos; after an array element</source>
        <translation>expected ',' or ']' after an array element</translation>
    </message>
    <message>
        <source>a \u escape needs four hexadecimal digits</source>
        <translation>a \u escape needs four hexadecimal digits</translation>
    </message>
    <message>
        <source>a high surrogate escape (\uD800 to \uDBFF) must be followed by a low surrogate escape</source>
        <translation>a high surrogate escape (\uD800 to \uDBFF) must be followed by a low surrogate escape</translation>
    </message>
    <message>
        <source>invalid escape sequence in a string</source>
        <translation>invalid escape sequence in a string</translation>
    </message>
    <message>
        <source>the text ends inside a string</source>
        <translation>the text ends inside a string</translation>
    </message>
    <message>
        <source>invalid UTF-8 byte sequence</source>
        <translation>invalid UTF-8 byte sequence</translation>
    </message>
    <message>
        <source>expected a digit after the decimal point</source>
        <translation>expected a digit after the decimal point</translation>
    </message>
    <message>
        <source>expected a digit in the exponent</source>
        <translation>expected a digit in the exponent</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>syntax error</translation>
    </message>
    <message>
        <source>the text is too large: it must be under 4 GiB</source>
        <translation>the text is too large: it must be under 4 GiB</translation>
    </message>
    <message>
        <source>the items hold more than 1,000,000 distinct members, too many to merge; read only first items instead</source>
        <translation>the items hold more than 1,000,000 distinct members, too many to merge; read only first items instead</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>line %1, column %2: %3</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>an array</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>a string</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>a boolean</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>a value</translation>
    </message>
    <message>
        <source>the text</source>
        <translation>the text</translation>
    </message>
    <message>
        <source>an empty array</source>
        <translation>an empty array</translation>
    </message>
    <message>
        <source>an array whose items are no objects</source>
        <translation>an array whose items are no objects</translation>
    </message>
    <message>
        <source>an array whose first item is no object</source>
        <translation>an array whose first item is no object</translation>
    </message>
    <message>
        <source>%1 is %2: there are no members to model</source>
        <translation>%1 is %2: there are no members to model</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>more than %1</translation>
    </message>
    <message>
        <source>the structure would have %1 nodes, more than the %2 this tool builds</source>
        <translation>the structure would have %1 nodes, more than the %2 this tool builds</translation>
    </message>
    <message>
        <source>%1; repeated keys repeat the members of their first occurrence</source>
        <translation>%1; repeated keys repeat the members of their first occurrence</translation>
    </message>
    <message>
        <source>not enough memory to hold the document</source>
        <translation>not enough memory to hold the document</translation>
    </message>
    <message>
        <source>not a JSON Pointer: it must be empty or start with &apos;/&apos;, and &apos;~&apos; must be followed by 0 or 1</source>
        <translation>not a JSON Pointer: it must be empty or start with '/', and '~' must be followed by 0 or 1</translation>
    </message>
    <message>
        <source>the tree is empty</source>
        <translation>the tree is empty</translation>
    </message>
    <message>
        <source>the tree shows an array by its first element: the step after &quot;%1&quot; must be 0</source>
        <translation>the tree shows an array by its first element: the step after "%1" must be 0</translation>
    </message>
    <message>
        <source>the first element of &quot;%1&quot; is not an object</source>
        <translation>the first element of "%1" is not an object</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no members</source>
        <translation>"%1" has no members</translation>
    </message>
    <message>
        <source>no member &quot;%1&quot; in the tree</source>
        <translation>no member "%1" in the tree</translation>
    </message>
    <message>
        <source>an array&apos;s item has no node of its own: its members are below &quot;%1&quot;, whose pointer is &quot;%2&quot;</source>
        <translation>an array's item has no node of its own: its members are below "%1", whose pointer is "%2"</translation>
    </message>
    <message>
        <source>%1 null</source>
        <translation>%1 null</translation>
    </message>
    <message>
        <source>%1 object</source>
        <translation>%1 object</translation>
    </message>
    <message>
        <source>%1 array</source>
        <translation>%1 array</translation>
    </message>
    <message>
        <source>%1 number</source>
        <translation>%1 number</translation>
    </message>
    <message>
        <source>%1 string</source>
        <translation>%1 string</translation>
    </message>
    <message>
        <source>%1 boolean</source>
        <translation>%1 boolean</translation>
    </message>
    <message>
        <source>%1 nulls</source>
        <translation>%1 nulls</translation>
    </message>
    <message>
        <source>%1 objects</source>
        <translation>%1 objects</translation>
    </message>
    <message>
        <source>%1 arrays</source>
        <translation>%1 arrays</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <translation>%1 numbers</translation>
    </message>
    <message>
        <source>%1 strings</source>
        <translation>%1 strings</translation>
    </message>
    <message>
        <source>%1 booleans</source>
        <translation>%1 booleans</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 item</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>empty array</source>
        <translation>empty array</translation>
    </message>
    <message>
        <source>array of %1</source>
        <translation>array of %1</translation>
    </message>
    <message>
        <source>array of %1 in %2 arrays</source>
        <translation>array of %1 in %2 arrays</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>number %1</translation>
    </message>
    <message>
        <source>string &quot;%1&quot;</source>
        <translation>string "%1"</translation>
    </message>
    <message>
        <source>empty object</source>
        <translation>empty object</translation>
    </message>
    <message>
        <source>object with %1</source>
        <translation>object with %1</translation>
    </message>
    <message>
        <source>%1 member</source>
        <translation>%1 member</translation>
    </message>
    <message>
        <source>%1 members</source>
        <translation>%1 members</translation>
    </message>
    <message>
        <source>the root class has no name</source>
        <translation>the root class has no name</translation>
    </message>
    <message>
        <source>the root class name &quot;%1&quot; names a folder</source>
        <translation>the root class name "%1" names a folder</translation>
    </message>
    <message>
        <source>the root class name may not hold a slash, a quote, a line break or a NUL</source>
        <translation>the root class name may not hold a slash, a quote, a line break or a NUL</translation>
    </message>
    <message>
        <source>in %1 of %2 items</source>
        <translation>in %1 of %2 items</translation>
    </message>
    <message>
        <source>in a repeat of its key</source>
        <translation>in a repeat of its key</translation>
    </message>
    <message>
        <source>in %1 repeats of its key</source>
        <translation>in %1 repeats of its key</translation>
    </message>
    <message>
        <source>a number beyond 64 bits</source>
        <translation>a number beyond 64 bits</translation>
    </message>
    <message>
        <source>null in the sample, %1 %2</source>
        <translation>null in the sample, %1 %2</translation>
    </message>
    <message>
        <source>null %1: %2 %3</source>
        <translation>null %1: %2 %3</translation>
    </message>
    <message>
        <source>raises on load (or use null-safe initializers)</source>
        <translation>raises on load (or use null-safe initializers)</translation>
    </message>
    <message>
        <source>reads it as 0, and the write-back writes 0</source>
        <translation>reads it as 0, and the write-back writes 0</translation>
    </message>
    <message>
        <source>reads it as NO, and the write-back writes false</source>
        <translation>reads it as NO, and the write-back writes false</translation>
    </message>
    <message>
        <source>raises on load</source>
        <translation>raises on load</translation>
    </message>
    <message>
        <source>raises on load; use null-safe initializers</source>
        <translation>raises on load; use null-safe initializers</translation>
    </message>
    <message>
        <source>%1 of a later item loses digits as %2</source>
        <translation>%1 of a later item loses digits as %2</translation>
    </message>
    <message>
        <source>a fraction in later items: %1 drops it</source>
        <translation>a fraction in later items: %1 drops it</translation>
    </message>
    <message>
        <source>%1 cannot hold %2 of a later item</source>
        <translation>%1 cannot hold %2 of a later item</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2: reading it raises; use null-safe initializers</source>
        <translation>%1 %2: reading it raises; use null-safe initializers</translation>
    </message>
    <message>
        <source>%1 of %2 items is no object (%3): reading it raises; use null-safe initializers</source>
        <translation>%1 of %2 items is no object (%3): reading it raises; use null-safe initializers</translation>
    </message>
    <message>
        <source>%1 of %2 items are no objects (the first: %3): reading them raises; use null-safe initializers</source>
        <translation>%1 of %2 items are no objects (the first: %3): reading them raises; use null-safe initializers</translation>
    </message>
    <message>
        <source>missing from %1 of %2 items: %3 %4</source>
        <translation>missing from %1 of %2 items: %3 %4</translation>
    </message>
    <message>
        <source>reads it as 0</source>
        <translation>reads it as 0</translation>
    </message>
    <message>
        <source>%1, but %2 item is an object: read all items for an item class</source>
        <translation>%1, but %2 item is an object: read all items for an item class</translation>
    </message>
    <message>
        <source>%1, but %2 items are objects: read all items for an item class</source>
        <translation>%1, but %2 items are objects: read all items for an item class</translation>
    </message>
    <message>
        <source>the first item is %1</source>
        <translation>the first item is %1</translation>
    </message>
    <message>
        <source>the array is empty in the sample</source>
        <translation>the array is empty in the sample</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>later items have members that the class lacks: %1 (read all items)</source>
        <translation>later items have members that the class lacks: %1 (read all items)</translation>
    </message>
    <message>
        <source>the class name is empty</source>
        <translation>the class name is empty</translation>
    </message>
    <message>
        <source>class name %1 is no identifier</source>
        <translation>class name %1 is no identifier</translation>
    </message>
    <message>
        <source>class name %1 %2</source>
        <translation>class name %1 %2</translation>
    </message>
    <message>
        <source>class name %1 is hidden by a parameter of the value-semantics methods</source>
        <translation>class name %1 is hidden by a parameter of the value-semantics methods</translation>
    </message>
    <message>
        <source>class name %1 is already taken by another class of the text</source>
        <translation>class name %1 is already taken by another class of the text</translation>
    </message>
    <message>
        <source>the write-back cannot write a %1 member as JSON: %2</source>
        <translation>the write-back cannot write a %1 member as JSON: %2</translation>
    </message>
    <message>
        <source>it may hold an object JSON cannot hold</source>
        <translation>it may hold an object JSON cannot hold</translation>
    </message>
    <message>
        <source>it knows no NSNumber for the type</source>
        <translation>it knows no NSNumber for the type</translation>
    </message>
    <message>
        <source>keys such as %1 are data (ids or names), not fields</source>
        <translation>keys such as %1 are data (ids or names), not fields</translation>
    </message>
    <message>
        <source>the type is empty</source>
        <translation>the type is empty</translation>
    </message>
    <message>
        <source>type %1 is no type name</source>
        <translation>type %1 is no type name</translation>
    </message>
    <message>
        <source>%1 does not fit %2</source>
        <translation>%1 does not fit %2</translation>
    </message>
    <message>
        <source>%1 is not whole: %2 drops the fraction</source>
        <translation>%1 is not whole: %2 drops the fraction</translation>
    </message>
    <message>
        <source>%1 loses digits as %2</source>
        <translation>%1 loses digits as %2</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>the name is empty</translation>
    </message>
    <message>
        <source>name %1 is no identifier</source>
        <translation>name %1 is no identifier</translation>
    </message>
    <message>
        <source>name %1 %2</source>
        <translation>name %1 %2</translation>
    </message>
    <message>
        <source>name %1 is a method the write-back adds to every class</source>
        <translation>name %1 is a method the write-back adds to every class</translation>
    </message>
    <message>
        <source>name %1 makes ARC read the getter as returning an object the caller owns</source>
        <translation>name %1 makes ARC read the getter as returning an object the caller owns</translation>
    </message>
    <message>
        <source>class %1 already has a property named %2 (or one with its setter)</source>
        <translation>class %1 already has a property named %2 (or one with its setter)</translation>
    </message>
    <message>
        <source>name %1 and the property %2 of class %3 would share an instance variable</source>
        <translation>name %1 and the property %2 of class %3 would share an instance variable</translation>
    </message>
    <message>
        <source>name %1 gives the array&apos;s local variables the names of another array&apos;s</source>
        <translation>name %1 gives the array's local variables the names of another array's</translation>
    </message>
    <message>
        <source>the repeated key %1 gives two arrays of objects the same local variables</source>
        <translation>the repeated key %1 gives two arrays of objects the same local variables</translation>
    </message>
    <message>
        <source>storage %1 is no storage attribute</source>
        <translation>storage %1 is no storage attribute</translation>
    </message>
    <message>
        <source>storage %1 needs an object type, and %2 is a scalar</source>
        <translation>storage %1 needs an object type, and %2 is a scalar</translation>
    </message>
    <message>
        <source>storage %1 does not keep the %2 object alive</source>
        <translation>storage %1 does not keep the %2 object alive</translation>
    </message>
    <message>
        <source>a number cannot be read into %1</source>
        <translation>a number cannot be read into %1</translation>
    </message>
    <message>
        <source>a boolean is read as BOOL, which %1 cannot hold</source>
        <translation>a boolean is read as BOOL, which %1 cannot hold</translation>
    </message>
    <message>
        <source>an array of objects is built as an NSMutableArray, which %1 cannot hold</source>
        <translation>an array of objects is built as an NSMutableArray, which %1 cannot hold</translation>
    </message>
    <message>
        <source>the member is declared as %1*, which cannot hold the object the dictionary gives</source>
        <translation>the member is declared as %1*, which cannot hold the object the dictionary gives</translation>
    </message>
    <message>
        <source>is a C keyword</source>
        <translation>is a C keyword</translation>
    </message>
    <message>
        <source>is a keyword of C11</source>
        <translation>is a keyword of C11</translation>
    </message>
    <message>
        <source>is a keyword of the GNU C dialect the compiler uses</source>
        <translation>is a keyword of the GNU C dialect the compiler uses</translation>
    </message>
    <message>
        <source>is an ownership qualifier of ARC</source>
        <translation>is an ownership qualifier of ARC</translation>
    </message>
    <message>
        <source>is a nullability keyword</source>
        <translation>is a nullability keyword</translation>
    </message>
    <message>
        <source>is a keyword of the compiler</source>
        <translation>is a keyword of the compiler</translation>
    </message>
    <message>
        <source>is the preprocessor&apos;s pragma operator</source>
        <translation>is the preprocessor's pragma operator</translation>
    </message>
    <message>
        <source>is a macro the compiler predefines</source>
        <translation>is a macro the compiler predefines</translation>
    </message>
    <message>
        <source>is a macro of GNUstep&apos;s compiler flags</source>
        <translation>is a macro of GNUstep's compiler flags</translation>
    </message>
    <message>
        <source>is a macro of the C library&apos;s headers</source>
        <translation>is a macro of the C library's headers</translation>
    </message>
    <message>
        <source>is a macro of the Foundation headers or the system headers they include</source>
        <translation>is a macro of the Foundation headers or the system headers they include</translation>
    </message>
    <message>
        <source>is reserved: C keeps names that begin with &quot;__&quot; or &quot;_&quot; and an uppercase letter for the compiler and its library</source>
        <translation>is reserved: C keeps names that begin with "__" or "_" and an uppercase letter for the compiler and its library</translation>
    </message>
    <message>
        <source>is a method of NSObject: the property would replace it for every caller</source>
        <translation>is a method of NSObject: the property would replace it for every caller</translation>
    </message>
    <message>
        <source>is a memory-management method of NSObject that ARC forbids defining</source>
        <translation>is a memory-management method of NSObject that ARC forbids defining</translation>
    </message>
    <message>
        <source>is a method initWithDictionary: sends to the dictionary&apos;s values: a second method of that name makes the call ambiguous</source>
        <translation>is a method initWithDictionary: sends to the dictionary's values: a second method of that name makes the call ambiguous</translation>
    </message>
    <message>
        <source>is a Foundation class</source>
        <translation>is a Foundation class</translation>
    </message>
    <message>
        <source>is a type of the Objective-C runtime</source>
        <translation>is a type of the Objective-C runtime</translation>
    </message>
    <message>
        <source>is a type of the Foundation headers</source>
        <translation>is a type of the Foundation headers</translation>
    </message>
    <message>
        <source>is a type of the C library headers Foundation includes</source>
        <translation>is a type of the C library headers Foundation includes</translation>
    </message>
    <message>
        <source>is a function the Foundation headers declare</source>
        <translation>is a function the Foundation headers declare</translation>
    </message>
    <message>
        <source>is a name initWithDictionary: uses itself</source>
        <translation>is a name initWithDictionary: uses itself</translation>
    </message>
    <message>
        <source>is the function the JSON methods report their errors with</source>
        <translation>is the function the JSON methods report their errors with</translation>
    </message>
    <message>
        <source>is the function null-safe initializers read their members with</source>
        <translation>is the function null-safe initializers read their members with</translation>
    </message>
    <message>
        <source>gives the property the instance variable &quot;_&quot; and its name, which is a keyword or a macro</source>
        <translation>gives the property the instance variable "_" and its name, which is a keyword or a macro</translation>
    </message>
    <message>
        <source>the style would make edits whose pointers take %1 MB, more than the %2 MB one step may keep</source>
        <translation>the style would make edits whose pointers take %1 MB, more than the %2 MB one step may keep</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>is empty</translation>
    </message>
    <message>
        <source>is not UTF-8</source>
        <translation>is not UTF-8</translation>
    </message>
    <message>
        <source>holds a line break (%1)</source>
        <translation>holds a line break (%1)</translation>
    </message>
    <message>
        <source>holds a control character (%1)</source>
        <translation>holds a control character (%1)</translation>
    </message>
    <message>
        <source>holds a space or an invisible character (%1)</source>
        <translation>holds a space or an invisible character (%1)</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;</source>
        <translation>holds "%1"</translation>
    </message>
    <message>
        <source>holds %1, which is not ASCII</source>
        <translation>holds %1, which is not ASCII</translation>
    </message>
    <message>
        <source>starts with a digit</source>
        <translation>starts with a digit</translation>
    </message>
    <message>
        <source>is none of the storage attributes</source>
        <translation>is none of the storage attributes</translation>
    </message>
    <message>
        <source>%1; a name is letters, digits and _</source>
        <translation>%1; a name is letters, digits and _</translation>
    </message>
    <message>
        <source>%1; a type is a name of letters, digits and _, or a C scalar type such as unsigned long long</source>
        <translation>%1; a type is a name of letters, digits and _, or a C scalar type such as unsigned long long</translation>
    </message>
    <message>
        <source>%1; storage is assign, copy, retain, strong, weak or unsafe_unretained</source>
        <translation>%1; storage is assign, copy, retain, strong, weak or unsafe_unretained</translation>
    </message>
    <message>
        <source>%1; a class prefix is ASCII letters, digits and _, and starts with no digit</source>
        <translation>%1; a class prefix is ASCII letters, digits and _, and starts with no digit</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>a project file</source>
        <translation>a project file</translation>
    </message>
    <message>
        <source>a project file needs &quot;version&quot;</source>
        <translation>a project file needs "version"</translation>
    </message>
    <message>
        <source>format version %1 is unknown; this JSONVelmora reads version %2</source>
        <translation>format version %1 is unknown; this JSONVelmora reads version %2</translation>
    </message>
    <message>
        <source>a project file needs &quot;sample&quot;</source>
        <translation>a project file needs "sample"</translation>
    </message>
    <message>
        <source>&quot;step&quot; must be &quot;source&quot;, &quot;structure&quot;, &quot;naming&quot; or &quot;code&quot;</source>
        <translation>"step" must be "source", "structure", "naming" or "code"</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>unknown field "%1"</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot; in &quot;code&quot;</source>
        <translation>unknown field "%1" in "code"</translation>
    </message>
    <message>
        <source>the edits of &quot;%1&quot;</source>
        <translation>the edits of "%1"</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot; in the edits of &quot;%2&quot;</source>
        <translation>unknown field "%1" in the edits of "%2"</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot;</source>
        <translation>"%1" of "%2"</translation>
    </message>
    <message>
        <source>the kind of &quot;%1&quot;</source>
        <translation>the kind of "%1"</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot; in &quot;structure&quot;</source>
        <translation>unknown field "%1" in "structure"</translation>
    </message>
    <message>
        <source>%1 must be %2, not %3</source>
        <translation>%1 must be %2, not %3</translation>
    </message>
    <message>
        <source>a text of the project (the sample, a key or an edit) is not UTF-8</source>
        <translation>a text of the project (the sample, a key or an edit) is not UTF-8</translation>
    </message>
    <message>
        <source>the project is larger than a project file can be (%1 MiB)</source>
        <translation>the project is larger than a project file can be (%1 MiB)</translation>
    </message>
    <message>
        <source>not a project file: the text is %1; a project file is UTF-8</source>
        <translation>not a project file: the text is %1; a project file is UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>"%1" is given twice</translation>
    </message>
    <message>
        <source>nested deeper than a project file is</source>
        <translation>nested deeper than a project file is</translation>
    </message>
    <message>
        <source>a NUL character is no JSON</source>
        <translation>a NUL character is no JSON</translation>
    </message>
    <message>
        <source>not a project file: %1</source>
        <translation>not a project file: %1</translation>
    </message>
    <message>
        <source>%1: added (%2)</source>
        <translation>%1: added (%2)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1: gone (was %2)</source>
        <translation>%1: gone (was %2)</translation>
    </message>
    <message>
        <source>%1: the code leaves it out</source>
        <translation>%1: the code leaves it out</translation>
    </message>
    <message>
        <source>a number, true or false</source>
        <translation>a number, true or false</translation>
    </message>
    <message>
        <source>a number, a string, true or false</source>
        <translation>a number, a string, true or false</translation>
    </message>
    <message>
        <source>the type %1 takes no default</source>
        <translation>the type %1 takes no default</translation>
    </message>
    <message>
        <source>the default %1 does not suit %2, which takes %3</source>
        <translation>the default %1 does not suit %2, which takes %3</translation>
    </message>
    <message>
        <source>the default %1 is out of the range of %2</source>
        <translation>the default %1 is out of the range of %2</translation>
    </message>
    <message>
        <source>the default %1 is not a whole number, as %2 needs</source>
        <translation>the default %1 is not a whole number, as %2 needs</translation>
    </message>
    <message>
        <source>the default %1 loses digits as %2</source>
        <translation>the default %1 loses digits as %2</translation>
    </message>
    <message>
        <source>is not one JSON value</source>
        <translation>is not one JSON value</translation>
    </message>
    <message>
        <source>is or holds null</source>
        <translation>is or holds null</translation>
    </message>
    <message>
        <source>holds an array or object inside an array or object</source>
        <translation>holds an array or object inside an array or object</translation>
    </message>
    <message>
        <source>is not a JSON array of one or more strings</source>
        <translation>is not a JSON array of one or more strings</translation>
    </message>
    <message>
        <source>%1; a default is one JSON value other than null, on one line, and an array or object in it holds strings, numbers and booleans</source>
        <translation>%1; a default is one JSON value other than null, on one line, and an array or object in it holds strings, numbers and booleans</translation>
    </message>
    <message>
        <source>%1; fallback keys are a JSON array of strings on one line, such as [&quot;a&quot;,&quot;b&quot;]</source>
        <translation>%1; fallback keys are a JSON array of strings on one line, such as ["a","b"]</translation>
    </message>
    <message>
        <source>the top value is %1, but the first sample&apos;s is %2</source>
        <translation>the top value is %1, but the first sample's is %2</translation>
    </message>
    <message>
        <source>the samples are too large together: they must be under 4 GiB</source>
        <translation>the samples are too large together: they must be under 4 GiB</translation>
    </message>
    <message>
        <source>in %1 of %2 objects</source>
        <translation>in %1 of %2 objects</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>in %1 of %2 samples</source>
        <translation>in %1 of %2 samples</translation>
    </message>
    <message>
        <source>missing from %1 of %2 samples: %3 %4</source>
        <translation>missing from %1 of %2 samples: %3 %4</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot; in %2</source>
        <translation>unknown field "%1" in %2</translation>
    </message>
    <message>
        <source>%1&apos;s &quot;%2&quot;</source>
        <translation>%1's "%2"</translation>
    </message>
    <message>
        <source>%1 needs either &quot;path&quot; or &quot;text&quot;</source>
        <translation>%1 needs either "path" or "text"</translation>
    </message>
    <message>
        <source>sample %1</source>
        <translation>sample %1</translation>
    </message>
    <message>
        <source>%1&apos;s &quot;path&quot; is empty</source>
        <translation>%1's "path" is empty</translation>
    </message>
    <message>
        <source>%1&apos;s &quot;path&quot; holds a NUL character (\u0000)</source>
        <translation>%1's "path" holds a NUL character (\u0000)</translation>
    </message>
    <message>
        <source>name %1 is a method the checked reading adds to every class</source>
        <translation>name %1 is a method the checked reading adds to every class</translation>
    </message>
    <message>
        <source>is neither of the two words</source>
        <translation>is neither of the two words</translation>
    </message>
    <message>
        <source>%1; a member&apos;s presence is required or optional</source>
        <translation>%1; a member's presence is required or optional</translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>type</source>
        <translation>type</translation>
    </message>
    <message>
        <source>storage</source>
        <translation>storage</translation>
    </message>
    <message>
        <source>item class</source>
        <translation>item class</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>fallback keys</source>
        <translation>fallback keys</translation>
    </message>
    <message>
        <source>presence</source>
        <translation>presence</translation>
    </message>
</context>
<context>
    <name>HazardSummary</name>
    <message numerus="yes">
        <source>%n name(s)</source>
        <translation>
            <numerusform>%n name</numerusform>
            <numerusform>%n names</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n type(s)</source>
        <translation>
            <numerusform>%n type</numerusform>
            <numerusform>%n types</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n storage attribute(s)</source>
        <translation>
            <numerusform>%n storage attribute</numerusform>
            <numerusform>%n storage attributes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item class(es)</source>
        <translation>
            <numerusform>%n item class</numerusform>
            <numerusform>%n item classes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n member(s)</source>
        <translation>
            <numerusform>%n member</numerusform>
            <numerusform>%n members</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing needs attention: the code will compile as it stands</source>
        <translation>Nothing needs attention: the code will compile as it stands</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1 need(s) attention</source>
        <translation>
            <numerusform>%1 needs attention</numerusform>
            <numerusform>%1 need attention</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JsonFile</name>
    <message>
        <source>Cannot open “%1”: %2.</source>
        <translation>Cannot open “%1”: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a regular file</source>
        <translation>it is a pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>it is a device, not a regular file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it is larger than 1 GiB</source>
        <translation>it is larger than 1 GiB</translation>
    </message>
    <message>
        <source>the text is %1; JSON must be UTF-8</source>
        <translation>the text is %1; JSON must be UTF-8</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>the text is not valid UTF-8</translation>
    </message>
</context>
<context>
    <name>TextRefusal</name>
    <message>
        <source>class prefix</source>
        <translation>class prefix</translation>
    </message>
    <message>
        <source>The %1 is empty.</source>
        <translation>The %1 is empty.</translation>
    </message>
    <message>
        <source>The %1 “%2” is not UTF-8.</source>
        <translation>The %1 “%2” is not UTF-8.</translation>
    </message>
    <message>
        <source>The %1 “%2” holds a line break (%3).</source>
        <translation>The %1 “%2” holds a line break (%3).</translation>
    </message>
    <message>
        <source>The %1 “%2” holds a control character (%3).</source>
        <translation>The %1 “%2” holds a control character (%3).</translation>
    </message>
    <message>
        <source>The %1 “%2” holds a space or an invisible character (%3).</source>
        <translation>The %1 “%2” holds a space or an invisible character (%3).</translation>
    </message>
    <message>
        <source>The %1 “%2” holds “%3”.</source>
        <translation>The %1 “%2” holds “%3”.</translation>
    </message>
    <message>
        <source>The %1 “%2” holds %3, which is not ASCII.</source>
        <translation>The %1 “%2” holds %3, which is not ASCII.</translation>
    </message>
    <message>
        <source>The %1 “%2” starts with a digit.</source>
        <translation>The %1 “%2” starts with a digit.</translation>
    </message>
    <message>
        <source>The %1 “%2” is none of the storage attributes.</source>
        <translation>The %1 “%2” is none of the storage attributes.</translation>
    </message>
    <message>
        <source>A name is letters, digits and _.</source>
        <translation>A name is letters, digits and _.</translation>
    </message>
    <message>
        <source>A type is a name of letters, digits and _, or a C scalar type such as unsigned long long.</source>
        <translation>A type is a name of letters, digits and _, or a C scalar type such as unsigned long long.</translation>
    </message>
    <message>
        <source>Storage is assign, copy, retain, strong, weak or unsafe_unretained.</source>
        <translation>Storage is assign, copy, retain, strong, weak or unsafe_unretained.</translation>
    </message>
    <message>
        <source>A class prefix is ASCII letters, digits and _, and starts with no digit.</source>
        <translation>A class prefix is ASCII letters, digits and _, and starts with no digit.</translation>
    </message>
    <message>
        <source>The %1 “%2” is not one JSON value.</source>
        <translation>The %1 “%2” is not one JSON value.</translation>
    </message>
    <message>
        <source>The %1 “%2” is or holds null.</source>
        <translation>The %1 “%2” is or holds null.</translation>
    </message>
    <message>
        <source>The %1 “%2” holds an array or object inside an array or object.</source>
        <translation>The %1 “%2” holds an array or object inside an array or object.</translation>
    </message>
    <message>
        <source>The %1 “%2” is not a JSON array of one or more strings.</source>
        <translation>The %1 “%2” is not a JSON array of one or more strings.</translation>
    </message>
    <message>
        <source>A default is one JSON value other than null, on one line; an array or object in it holds strings, numbers and booleans.</source>
        <translation>A default is one JSON value other than null, on one line; an array or object in it holds strings, numbers and booleans.</translation>
    </message>
    <message>
        <source>Fallback keys are a JSON array of strings on one line, such as [&quot;avatarUrl&quot;,&quot;avatar&quot;].</source>
        <translation>Fallback keys are a JSON array of strings on one line, such as [&quot;avatarUrl&quot;,&quot;avatar&quot;].</translation>
    </message>
    <message>
        <source>The %1 “%2” is neither required nor optional.</source>
        <translation>The %1 “%2” is neither required nor optional.</translation>
    </message>
    <message>
        <source>A member&apos;s presence is required or optional.</source>
        <translation>A member&apos;s presence is required or optional.</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Open JSON File</source>
        <translation>Open JSON File</translation>
    </message>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>JSON files (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Save Code Files Into</source>
        <translation>Save Code Files Into</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>JSONVelmora projects (*.jvproject);;All files (*)</source>
        <translation>JSONVelmora projects (*.jvproject);;All files (*)</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>JSONVelmora projects (*.jvproject)</source>
        <translation>JSONVelmora projects (*.jvproject)</translation>
    </message>
    <message>
        <source>Unsaved Edits</source>
        <translation>Unsaved Edits</translation>
    </message>
    <message>
        <source>The names and types you edited are not saved in a project.</source>
        <translation>The names and types you edited are not saved in a project.</translation>
    </message>
    <message>
        <source>Save them before you %1?</source>
        <translation>Save them before you %1?</translation>
    </message>
    <message>
        <source>Replace Files</source>
        <translation>Replace Files</translation>
    </message>
    <message>
        <source>These files exist already:
%1

Replace them?</source>
        <translation>These files exist already:
%1

Replace them?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Go to Line</translation>
    </message>
    <message>
        <source>Line (1 to %1):</source>
        <translation>Line (1 to %1):</translation>
    </message>
    <message>
        <source>Remove Sample</source>
        <translation>Remove Sample</translation>
    </message>
    <message>
        <source>The text of sample %1 is in no file: removed, it is gone.</source>
        <translation>The text of sample %1 is in no file: removed, it is gone.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remove</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::CodeStep</name>
    <message>
        <source>As it stands this code will not compile or will lose data: %1</source>
        <translation>As it stands this code will not compile or will lose data: %1</translation>
    </message>
    <message>
        <source>Save Code Files</source>
        <translation>Save Code Files</translation>
    </message>
    <message>
        <source>Cannot save the code files: %1.</source>
        <translation>Cannot save the code files: %1.</translation>
    </message>
    <message>
        <source>Saved %1.h and %1.m in %2</source>
        <translation>Saved %1.h and %1.m in %2</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::FindBar</name>
    <message>
        <source>Pre&amp;vious</source>
        <translation>Pre&amp;vious</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>Ne&amp;xt</translation>
    </message>
    <message>
        <source>Match c&amp;ase</source>
        <translation>Match c&amp;ase</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>The text to find; Enter finds the next match, Shift+Enter the one before</source>
        <translation>The text to find; Enter finds the next match, Shift+Enter the one before</translation>
    </message>
    <message>
        <source>Find the match before the selection (Shift+F3)</source>
        <translation>Find the match before the selection (Shift+F3)</translation>
    </message>
    <message>
        <source>Find the match after the selection (F3)</source>
        <translation>Find the match after the selection (F3)</translation>
    </message>
    <message>
        <source>Find only matches whose capitals and small letters are as typed</source>
        <translation>Find only matches whose capitals and small letters are as typed</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Close the find bar (Escape)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Wrapped to the top</source>
        <translation>Wrapped to the top</translation>
    </message>
    <message>
        <source>Wrapped to the bottom</source>
        <translation>Wrapped to the bottom</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::FindCommands</name>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Find…</translation>
    </message>
    <message>
        <source>Find a text in the memo, in a bar under it</source>
        <translation>Find a text in the memo, in a bar under it</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>Find the text again after the selection, around the end</source>
        <translation>Find the text again after the selection, around the end</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Find &amp;Previous</translation>
    </message>
    <message>
        <source>Find the text again before the selection, around the start</source>
        <translation>Find the text again before the selection, around the start</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <translation>&amp;Go to Line…</translation>
    </message>
    <message>
        <source>Put the caret at the start of a line of the source</source>
        <translation>Put the caret at the start of a line of the source</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::GeneratedCodePanel</name>
    <message>
        <source>Header</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Copy &amp;header</source>
        <translation>Copy &amp;header</translation>
    </message>
    <message>
        <source>Copy the whole header text</source>
        <translation>Copy the whole header text</translation>
    </message>
    <message>
        <source>Implementation</source>
        <translation>Implementation</translation>
    </message>
    <message>
        <source>Copy i&amp;mplementation</source>
        <translation>Copy i&amp;mplementation</translation>
    </message>
    <message>
        <source>Copy the whole implementation text</source>
        <translation>Copy the whole implementation text</translation>
    </message>
    <message>
        <source>The header text: Save (Ctrl+S) writes it as ROOT.h</source>
        <translation>The header text: Save (Ctrl+S) writes it as ROOT.h</translation>
    </message>
    <message>
        <source>The implementation text: Save (Ctrl+S) writes it as ROOT.m</source>
        <translation>The implementation text: Save (Ctrl+S) writes it as ROOT.m</translation>
    </message>
    <message>
        <source>Previous leads back to the names and types, where Fix all mends them</source>
        <translation>Previous leads back to the names and types, where Fix all mends them</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::GuardedWork</name>
    <message>
        <source>Not enough memory for this step.</source>
        <translation>Not enough memory for this step.</translation>
    </message>
    <message>
        <source>This step failed: %1</source>
        <translation>This step failed: %1</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::JsonSourceEdit</name>
    <message>
        <source>Line %1 is folded: %L2 characters long. Go to Line (Ctrl+L) or a match of Find there shows it.</source>
        <translation>Line %1 is folded: %L2 characters long. Go to Line (Ctrl+L) or a match of Find there shows it.</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::NameTypeModel</name>
    <message>
        <source>JSON Name</source>
        <translation>JSON Name</translation>
    </message>
    <message>
        <source>Generated Name</source>
        <translation>Generated Name</translation>
    </message>
    <message>
        <source>Generated Type</source>
        <translation>Generated Type</translation>
    </message>
    <message>
        <source>StorageType</source>
        <translation>StorageType</translation>
    </message>
    <message>
        <source>%1 (fix: %2 &quot;%3&quot;)</source>
        <translation>%1 (fix: %2 &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Presence</source>
        <translation>Presence</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Required: every object read has the member, not null; optional: it may be missing</source>
        <translation>Required: every object read has the member, not null; optional: it may be missing</translation>
    </message>
    <message>
        <source>The JSON value the member takes when its key is missing or null</source>
        <translation>The JSON value the member takes when its key is missing or null</translation>
    </message>
    <message>
        <source>Fallback keys: the other keys the member is read from, in order, when its own is missing</source>
        <translation>Fallback keys: the other keys the member is read from, in order, when its own is missing</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::NamingPanel</name>
    <message>
        <source>The names and types of the chosen node and its members: type, or press F2, to edit a cell; Enter keeps the edit, Escape gives back the value</source>
        <translation>The names and types of the chosen node and its members: type, or press F2, to edit a cell; Enter keeps the edit, Escape gives back the value</translation>
    </message>
    <message>
        <source>Class name for &amp;items of array</source>
        <translation>Class name for &amp;items of array</translation>
    </message>
    <message>
        <source>&amp;Drop Them</source>
        <translation>&amp;Drop Them</translation>
    </message>
    <message>
        <source>Fix &amp;all</source>
        <translation>Fix &amp;all</translation>
    </message>
    <message>
        <source>The chosen root and its members: choose a node to edit its name and type and those of its members</source>
        <translation>The chosen root and its members: choose a node to edit its name and type and those of its members</translation>
    </message>
    <message>
        <source>The name of the class generated for the objects of this array</source>
        <translation>The name of the class generated for the objects of this array</translation>
    </message>
    <message>
        <source>Names, types and storage attributes that will not compile or lose data</source>
        <translation>Names, types and storage attributes that will not compile or lose data</translation>
    </message>
    <message>
        <source>Apply every suggested fix; each can still be changed afterwards (Alt+A)</source>
        <translation>Apply every suggested fix; each can still be changed afterwards (Alt+A)</translation>
    </message>
    <message>
        <source>Forget the edits that no longer apply (Alt+D)</source>
        <translation>Forget the edits that no longer apply (Alt+D)</translation>
    </message>
    <message>
        <source>&amp;Classes and members</source>
        <translation>&amp;Classes and members</translation>
    </message>
    <message>
        <source>&amp;Style…</source>
        <translation>&amp;Style…</translation>
    </message>
    <message>
        <source>Name every property and class in the project&apos;s style, in one step (Alt+S)</source>
        <translation>Name every property and class in the project&apos;s style, in one step (Alt+S)</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::NamingStep</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n edit(s) no longer apply: %1</source>
        <translation>
            <numerusform>%n edit no longer applies: %1</numerusform>
            <numerusform>%n edits no longer apply: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Drop Edits</source>
        <translation>Drop Edits</translation>
    </message>
    <message>
        <source>Fix: %1</source>
        <translation>Fix: %1</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Fix all</source>
        <translation>Fix all</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::ProjectDocument</name>
    <message>
        <source>Edit Name</source>
        <translation>Edit Name</translation>
    </message>
    <message>
        <source>Edit Type</source>
        <translation>Edit Type</translation>
    </message>
    <message>
        <source>Edit Storage</source>
        <translation>Edit Storage</translation>
    </message>
    <message>
        <source>Edit Item Class</source>
        <translation>Edit Item Class</translation>
    </message>
    <message>
        <source>%1 is larger than a project file can be (%2 MiB).</source>
        <translation>%1 is larger than a project file can be (%2 MiB).</translation>
    </message>
    <message>
        <source>%1 is no regular file; a project file is one.</source>
        <translation>%1 is no regular file; a project file is one.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Cannot open %1: %2.</translation>
    </message>
    <message>
        <source>The project&apos;s sample &quot;%1&quot; is in none of the places tried: %2.</source>
        <translation>The project&apos;s sample &quot;%1&quot; is in none of the places tried: %2.</translation>
    </message>
    <message>
        <source>JSONVelmora by Tarnek</source>
        <translation>JSONVelmora by Tarnek</translation>
    </message>
    <message>
        <source>The project&apos;s sample cannot be read. %1</source>
        <translation>The project&apos;s sample cannot be read. %1</translation>
    </message>
    <message>
        <source>Cannot use this text — %1</source>
        <translation>Cannot use this text — %1</translation>
    </message>
    <message>
        <source>Edit Default</source>
        <translation>Edit Default</translation>
    </message>
    <message>
        <source>Edit Fallback Keys</source>
        <translation>Edit Fallback Keys</translation>
    </message>
    <message>
        <source>Cannot use sample %1 — %2</source>
        <translation>Cannot use sample %1 — %2</translation>
    </message>
    <message>
        <source>Edit Presence</source>
        <translation>Edit Presence</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::SourcePanel</name>
    <message>
        <source>Paste source JSON text here</source>
        <translation>Paste source JSON text here</translation>
    </message>
    <message>
        <source>Pasted text reformatted for editing: only white space between tokens changed</source>
        <translation>Pasted text reformatted for editing: only white space between tokens changed</translation>
    </message>
    <message>
        <source>&amp;Word wrap</source>
        <translation>&amp;Word wrap</translation>
    </message>
    <message>
        <source>The JSON text: paste it, open a file (Ctrl+O) or drop one on the window</source>
        <translation>The JSON text: paste it, open a file (Ctrl+O) or drop one on the window</translation>
    </message>
    <message>
        <source>Wrap long lines at the memo&apos;s width</source>
        <translation>Wrap long lines at the memo&apos;s width</translation>
    </message>
    <message>
        <source>Word wrap is paused for this text: to wrap, the memo lays out all %1 MB of it at once. It comes back for a text under 1 MB.</source>
        <translation>Word wrap is paused for this text: to wrap, the memo lays out all %1 MB of it at once. It comes back for a text under 1 MB.</translation>
    </message>
    <message>
        <source>The samples of one API, whose members merge into one model</source>
        <translation>The samples of one API, whose members merge into one model</translation>
    </message>
    <message>
        <source>Show the samples beyond the tabs in view</source>
        <translation>Show the samples beyond the tabs in view</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::SourceStep</name>
    <message>
        <source>Sample %1</source>
        <translation>Sample %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::StepList</name>
    <message>
        <source>Source JSON</source>
        <translation>Source JSON</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Names and Types</source>
        <translation>Names and Types</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>The steps of the wizard; the current one is marked</source>
        <translation>The steps of the wizard; the current one is marked</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::StructurePanel</name>
    <message>
        <source>E&amp;xpand</source>
        <translation>E&amp;xpand</translation>
    </message>
    <message>
        <source>&amp;Collapse</source>
        <translation>&amp;Collapse</translation>
    </message>
    <message>
        <source>Read all &amp;items</source>
        <translation>Read all &amp;items</translation>
    </message>
    <message>
        <source>Open every node of the tree</source>
        <translation>Open every node of the tree</translation>
    </message>
    <message>
        <source>Close every node of the tree</source>
        <translation>Close every node of the tree</translation>
    </message>
    <message>
        <source>Give each array&apos;s item class the members of all its items, each typed after its first value that is not null; off, the first item decides</source>
        <translation>Give each array&apos;s item class the members of all its items, each typed after its first value that is not null; off, the first item decides</translation>
    </message>
    <message>
        <source>The structure of the whole text: choose the object, or array of objects, whose class becomes the root class (* opens a node&apos;s subtree)</source>
        <translation>The structure of the whole text: choose the object, or array of objects, whose class becomes the root class (* opens a node&apos;s subtree)</translation>
    </message>
    <message>
        <source>Select a node as &amp;root for generating code</source>
        <translation>Select a node as &amp;root for generating code</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::StructureStep</name>
    <message>
        <source>%1; choose an object or an array of objects.</source>
        <translation>%1; choose an object or an array of objects.</translation>
    </message>
    <message>
        <source>The structure changed since the project was saved: %1</source>
        <translation>The structure changed since the project was saved: %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message numerus="yes">
        <source>; and %n more</source>
        <translation>
            <numerusform>; and %n more</numerusform>
            <numerusform>; and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The structure changed since the project was saved (%n change(s)); the Structure step lists them.</source>
        <translation>
            <numerusform>The structure changed since the project was saved (%n change); the Structure step lists it.</numerusform>
            <numerusform>The structure changed since the project was saved (%n changes); the Structure step lists them.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>jsonvelmora::StructureTreeModel</name>
    <message>
        <source>Something here or below needs attention</source>
        <translation>Something here or below needs attention</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::StyleDialog</name>
    <message>
        <source>Changes nothing: every name and storage attribute already follows it</source>
        <translation>Changes nothing: every name and storage attribute already follows it</translation>
    </message>
    <message>
        <source>Changes %1 and %2</source>
        <translation>Changes %1 and %2</translation>
    </message>
    <message>
        <source>1 name</source>
        <translation>1 name</translation>
    </message>
    <message>
        <source>%1 names</source>
        <translation>%1 names</translation>
    </message>
    <message>
        <source>1 storage attribute</source>
        <translation>1 storage attribute</translation>
    </message>
    <message>
        <source>%1 storage attributes</source>
        <translation>%1 storage attributes</translation>
    </message>
    <message>
        <source>&amp;Copy storage for NSString, NSArray and NSDictionary</source>
        <translation>&amp;Copy storage for NSString, NSArray and NSDictionary</translation>
    </message>
    <message>
        <source>Naming Style</source>
        <translation>Naming Style</translation>
    </message>
    <message>
        <source>Camel case: lowerCamel properties, UpperCamel classes</source>
        <translation>Camel case: lowerCamel properties, UpperCamel classes</translation>
    </message>
    <message>
        <source>Names as they are</source>
        <translation>Names as they are</translation>
    </message>
    <message>
        <source>Put before every class name the style makes (TW: TWUser, TWStatusesItem)</source>
        <translation>Put before every class name the style makes (TW: TWUser, TWStatusesItem)</translation>
    </message>
    <message>
        <source>Their mutable kinds keep strong storage: copy would make them immutable</source>
        <translation>Their mutable kinds keep strong storage: copy would make them immutable</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>&amp;Names:</translation>
    </message>
    <message>
        <source>Class &amp;prefix:</source>
        <translation>Class &amp;prefix:</translation>
    </message>
</context>
<context>
    <name>jsonvelmora::WizardWindow</name>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Back to the step before</source>
        <translation>Back to the step before</translation>
    </message>
    <message>
        <source>On to the next step (Ctrl+Return)</source>
        <translation>On to the next step (Ctrl+Return)</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>paste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Put the text of a JSON file into the source memo</source>
        <translation>Put the text of a JSON file into the source memo</translation>
    </message>
    <message>
        <source>&amp;Save Code Files…</source>
        <translation>&amp;Save Code Files…</translation>
    </message>
    <message>
        <source>Write the header and the implementation as files named after the root class</source>
        <translation>Write the header and the implementation as files named after the root class</translation>
    </message>
    <message>
        <source>Open &amp;Project…</source>
        <translation>Open &amp;Project…</translation>
    </message>
    <message>
        <source>Open a project file: its sample, root, options and edits</source>
        <translation>Open a project file: its sample, root, options and edits</translation>
    </message>
    <message>
        <source>Save Pro&amp;ject…</source>
        <translation>Save Pro&amp;ject…</translation>
    </message>
    <message>
        <source>Keep the sample, root, options and edits in a project file</source>
        <translation>Keep the sample, root, options and edits in a project file</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>Open one of the last files or projects opened or saved</source>
        <translation>Open one of the last files or projects opened or saved</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Take back the last edit of a name, type, storage or item class</source>
        <translation>Take back the last edit of a name, type, storage or item class</translation>
    </message>
    <message>
        <source>Make again the edit last taken back</source>
        <translation>Make again the edit last taken back</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>Open JSON File</source>
        <translation>Open JSON File</translation>
    </message>
    <message>
        <source>open another file</source>
        <translation>open another file</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>quit</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Cannot save %1: %2.</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <translation>Saved %1 in %2</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>open another project</source>
        <translation>open another project</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No recent files</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Open Recent</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 is no longer there.</translation>
    </message>
    <message>
        <source>&amp;Style…</source>
        <translation>&amp;Style…</translation>
    </message>
    <message>
        <source>Name every property and class in the project&apos;s style, in one step</source>
        <translation>Name every property and class in the project&apos;s style, in one step</translation>
    </message>
    <message>
        <source>&amp;Add Sample…</source>
        <translation>&amp;Add Sample…</translation>
    </message>
    <message>
        <source>Add another response of the same API as a sample: the members of every sample merge into one model</source>
        <translation>Add another response of the same API as a sample: the members of every sample merge into one model</translation>
    </message>
    <message>
        <source>Remo&amp;ve Sample</source>
        <translation>Remo&amp;ve Sample</translation>
    </message>
    <message>
        <source>Remove the sample the memo shows</source>
        <translation>Remove the sample the memo shows</translation>
    </message>
    <message>
        <source>Add Sample</source>
        <translation>Add Sample</translation>
    </message>
</context>
</TS>
