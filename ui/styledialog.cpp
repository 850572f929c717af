/*
 * Lets the user choose a naming style and shows at once what it would change. The widgets hold the
 * whole state: style reads a NamingStyle from them, and showPreview runs after each edit, checks
 * the class prefix and passes a valid style to the preview function given by the caller. The same
 * check decides whether OK can be pressed.
 */
#include "styledialog.h"

#include "named.h"
#include "objectnames.h"
#include "qtstring.h"
#include "textrefusal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace jsonvelmora {

namespace {

QString counted(int count, const QString& one, const QString& many)
{
    // Zero takes the plural: 0 gives "0 names", 1 gives "1 name".
    return count == 1 ? one : many.arg(count);
}

}  // namespace

QString stylePreviewText(int names, int storage)
{
    // Only when both counts are zero; one name and no storage gives "Changes 1 name and 0 storage
    // attributes".
    if (names == 0 && storage == 0)
        return StyleDialog::tr("Changes nothing: every name and storage attribute already follows it");
    return StyleDialog::tr("Changes %1 and %2")
        .arg(counted(names, StyleDialog::tr("1 name"), StyleDialog::tr("%1 names")),
             counted(storage, StyleDialog::tr("1 storage attribute"), StyleDialog::tr("%1 storage attributes")));
}

// The preview function is already called before the constructor returns if the starting prefix is
// valid, so whatever it uses must be ready by then.
StyleDialog::StyleDialog(QWidget* parent, const NamingStyle& start, std::function<QString(const NamingStyle&)> preview)
    : QDialog(parent),
      namesCombo(named(new QComboBox(this), ObjectName::styleNamesCombo)),
      prefixField(named(new QLineEdit(this), ObjectName::stylePrefixField)),
      copyBox(named(new QCheckBox(tr("&Copy storage for NSString, NSArray and NSDictionary"), this),
                    ObjectName::styleCopyBox)),
      previewLine(named(new QLabel(this), ObjectName::stylePreviewLine)),
      buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      m_preview(std::move(preview))
{
    named(this, ObjectName::styleDialog);
    setWindowTitle(tr("Naming Style"));
    namesCombo->addItem(tr("Camel case: lowerCamel properties, UpperCamel classes"));
    namesCombo->addItem(tr("Names as they are"));
    // The index stands for the choice, and style reads 0 as camel case, so the order of the two
    // items must not change alone.
    namesCombo->setCurrentIndex(start.camelNames ? 0 : 1);
    prefixField->setText(toQString(start.classPrefix));
    prefixField->setToolTip(tr("Put before every class name the style makes (TW: TWUser, TWStatusesItem)"));
    copyBox->setChecked(start.copyStorage);
    copyBox->setToolTip(tr("Their mutable kinds keep strong storage: copy would make them immutable"));
    previewLine->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(tr("&Names:"), namesCombo);
    form->addRow(tr("Class &prefix:"), prefixField);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(form);
    whole->addWidget(copyBox);
    whole->addWidget(previewLine);
    whole->addWidget(buttons);

    // Connected after the widgets got their starting values, so filling them triggers no previews;
    // the single call at the end shows the first one.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(namesCombo, &QComboBox::currentIndexChanged, this, &StyleDialog::showPreview);
    connect(prefixField, &QLineEdit::textChanged, this, &StyleDialog::showPreview);
    connect(copyBox, &QCheckBox::toggled, this, &StyleDialog::showPreview);
    showPreview();
}

NamingStyle StyleDialog::style() const
{
    return {namesCombo->currentIndex() == 0, toStdString(prefixField->text()), copyBox->isChecked()};
}

void StyleDialog::showPreview()
{
    const NamingStyle chosen = style();
    // An invalid prefix never reaches the preview function: its refusal takes the place of the
    // preview and OK is disabled until the text is corrected.
    const std::optional<TextProblem> problem = checkText(TextRole::ClassPrefix, chosen.classPrefix);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!problem);
    previewLine->setText(problem ? textRefusal(TextRole::ClassPrefix, prefixField->text(), *problem)
                                 : m_preview(chosen));
}

}  // namespace jsonvelmora
