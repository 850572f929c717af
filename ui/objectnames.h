/*
 * Compile-time strings for Qt object names, shared by the code that names a control and the code
 * that looks it up, so that a misspelled constant fails to compile. Nothing runs here. The text of
 * each constant equals its identifier. A style sheet holds the text itself, in selectors such as
 * #findBar, which the compiler cannot check against this list: a text changed here has to be
 * changed there too.
 */
#pragma once

namespace jsonvelmora {

// The object name of every control the window names: the window and its panels
// give them through Named(...), the tests and the screenshot tour find them by
// these, and the style sheet selects by them. Each name is the control's role.
namespace ObjectName {

// The window and what stays on it at every step.
inline constexpr char wizardWindow[] = "wizardWindow";
// The groups share one flat set of names. QObject::findChild searches all descendants by default
// and returns a single match, so two controls of one type with the same name under the window
// could not be told apart. A new name must differ from those of every group, not only its own.
inline constexpr char menuBar[] = "menuBar";
inline constexpr char fileMenu[] = "fileMenu";
// A QAction takes an object name as a widget does, but style sheets select widgets only, so an
// action's name serves lookups and not style rules.
inline constexpr char openAction[] = "openAction";
inline constexpr char addSampleAction[] = "addSampleAction";
inline constexpr char removeSampleAction[] = "removeSampleAction";
inline constexpr char saveAction[] = "saveAction";
inline constexpr char quitAction[] = "quitAction";
inline constexpr char openProjectAction[] = "openProjectAction";
inline constexpr char saveProjectAction[] = "saveProjectAction";
inline constexpr char recentMenu[] = "recentMenu";
inline constexpr char editMenu[] = "editMenu";
inline constexpr char undoAction[] = "undoAction";
inline constexpr char redoAction[] = "redoAction";
inline constexpr char findAction[] = "findAction";
inline constexpr char findNextAction[] = "findNextAction";
inline constexpr char findPreviousAction[] = "findPreviousAction";
inline constexpr char goToLineAction[] = "goToLineAction";
inline constexpr char stepList[] = "stepList";
inline constexpr char stepPanels[] = "stepPanels";
inline constexpr char stepFailureLine[] = "stepFailureLine";
inline constexpr char statusLine[] = "statusLine";
inline constexpr char driftNote[] = "driftNote";
inline constexpr char previousButton[] = "previousButton";
inline constexpr char nextButton[] = "nextButton";

// The find bar, under the memos of the source and code steps.
inline constexpr char findBar[] = "findBar";
inline constexpr char findField[] = "findField";
// The find prefix keeps this apart from the window's previousButton, and the Button suffix from
// findPreviousAction. A lookup matches the whole name, so neither can be returned in its place.
inline constexpr char findPreviousButton[] = "findPreviousButton";
inline constexpr char findNextButton[] = "findNextButton";
inline constexpr char matchCaseBox[] = "matchCaseBox";
inline constexpr char findStatus[] = "findStatus";
inline constexpr char closeFindButton[] = "closeFindButton";

// The source step.
inline constexpr char sourcePanel[] = "sourcePanel";
inline constexpr char sourceCaption[] = "sourceCaption";
inline constexpr char reformattedNote[] = "reformattedNote";
inline constexpr char wordWrapBox[] = "wordWrapBox";
inline constexpr char wrapHeldNote[] = "wrapHeldNote";
inline constexpr char sourceFaultBar[] = "sourceFaultBar";
inline constexpr char sourceFaultIcon[] = "sourceFaultIcon";
inline constexpr char sourceFaultReason[] = "sourceFaultReason";
inline constexpr char jsonEditor[] = "jsonEditor";
inline constexpr char sampleTabs[] = "sampleTabs";

// The structure step.
inline constexpr char structurePanel[] = "structurePanel";
inline constexpr char structureCaption[] = "structureCaption";
inline constexpr char expandButton[] = "expandButton";
inline constexpr char collapseButton[] = "collapseButton";
inline constexpr char allItemsBox[] = "allItemsBox";
inline constexpr char parseFailureLine[] = "parseFailureLine";
inline constexpr char rootHint[] = "rootHint";
// Not the same control as driftNote, which stays on the window at every step. A style rule meant
// for both has to list both names.
inline constexpr char driftLine[] = "driftLine";
inline constexpr char structureTree[] = "structureTree";

// The naming step.
inline constexpr char namingPanel[] = "namingPanel";
inline constexpr char namingSplitter[] = "namingSplitter";
inline constexpr char namingTreeSide[] = "namingTreeSide";
inline constexpr char chosenTreeLabel[] = "chosenTreeLabel";
inline constexpr char chosenTree[] = "chosenTree";
inline constexpr char namingGridSide[] = "namingGridSide";
inline constexpr char itemClassBarPlace[] = "itemClassBarPlace";
// An ID selector compares the whole object name: #itemClassBar does not reach itemClassBarPlace,
// although the one text begins with the other.
inline constexpr char itemClassBar[] = "itemClassBar";
inline constexpr char itemClassLabel[] = "itemClassLabel";
inline constexpr char itemClassField[] = "itemClassField";
inline constexpr char gridFrame[] = "gridFrame";
inline constexpr char hazardSummary[] = "hazardSummary";
inline constexpr char staleEditsLine[] = "staleEditsLine";
inline constexpr char dropStaleEditsButton[] = "dropStaleEditsButton";
inline constexpr char fixAllButton[] = "fixAllButton";
inline constexpr char nameTypeGrid[] = "nameTypeGrid";
inline constexpr char nameTypeHeader[] = "nameTypeHeader";
inline constexpr char fixMenu[] = "fixMenu";
inline constexpr char styleButton[] = "styleButton";
inline constexpr char styleAction[] = "styleAction";

// The naming style's dialog.
inline constexpr char styleDialog[] = "styleDialog";
inline constexpr char styleNamesCombo[] = "styleNamesCombo";
inline constexpr char stylePrefixField[] = "stylePrefixField";
inline constexpr char styleCopyBox[] = "styleCopyBox";
inline constexpr char stylePreviewLine[] = "stylePreviewLine";

// The code step.
inline constexpr char codePanel[] = "codePanel";
inline constexpr char codeOptionsBar[] = "codeOptionsBar";
// A code option's box is named its key and "Box" (objc/codeoptions.h).
inline constexpr char synthesizeBox[] = "synthesizeBox";
// By this rule the key declare gives declareBox, and toDictionary gives toDictionaryBox with its
// inner capital kept. Object names are compared with case, so a key and the name here have to
// change together.
inline constexpr char declareBox[] = "declareBox";
inline constexpr char nullSafeBox[] = "nullSafeBox";
inline constexpr char modernBox[] = "modernBox";
inline constexpr char toDictionaryBox[] = "toDictionaryBox";
inline constexpr char valueSemanticsBox[] = "valueSemanticsBox";
inline constexpr char validateBox[] = "validateBox";
inline constexpr char codeHazardLine[] = "codeHazardLine";
inline constexpr char codeSplitter[] = "codeSplitter";
inline constexpr char headerSide[] = "headerSide";
inline constexpr char headerEditor[] = "headerEditor";
inline constexpr char copyHeaderButton[] = "copyHeaderButton";
// Source means the generated code here: sourceSide and sourceEditor belong to the code step, while
// sourcePanel and sourceCaption belong to the step that takes the JSON.
inline constexpr char sourceSide[] = "sourceSide";
inline constexpr char sourceEditor[] = "sourceEditor";
inline constexpr char copySourceButton[] = "copySourceButton";

}  // namespace ObjectName

}  // namespace jsonvelmora
