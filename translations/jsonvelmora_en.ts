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
</context>
</TS>
