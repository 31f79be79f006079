/*
 * Resolves the settings file's font to a face this machine has, and puts it on a window and all
 * its controls.
 */
#include "common/gui/ProgramFont.h"

#include "common/IniSettings.h"
#include "common/gui/WindowHelpers.h"
#include "platform/gui/QtDialogService.h"

#include <QFontDatabase>
#include <QWidget>

QString ProgramFontFace()
{
    const QString& name = gIniSettings().ProgramFont.Name;
    // A blank or whitespace-only name counts as none.
    if (!name.trimmed().isEmpty() && QFontDatabase::hasFamily(name))
        return name;
    return QString::fromLatin1(kDefaultFontFace);
}

QFont ProgramQFont()
{
    FontChoice choice = gIniSettings().ProgramFont;
    choice.Name = ProgramFontFace();
    QFont font = QtDialogService::ToQFont(choice);
    font.setFamilies({choice.Name, QString::fromLatin1(kJapaneseFontFace)});
    // Without the default face's package the machine's own sans-serif face stands in.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void ApplyProgramFont(QWidget* form)
{
    const QFont source = ProgramQFont();
    QList<QWidget*> controls = form->findChildren<QWidget*>();
    // findChildren reaches nested controls too, and the form itself is added first. CopyFont keeps
    // each control's other font attributes.
    controls.prepend(form);
    for (QWidget* control : controls) {
        QFont font = control->font();
        CopyFont(font, source);
        control->setFont(font);
    }
}
