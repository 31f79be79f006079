#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// The bilingual string table: texts looked up by number and completed with arguments.
//
// Placeholders: "~1".."~9" the argument of that number (nothing when it was not given), "~c"/"~C" a line
// break (CR LF), "~t"/"~T" a tab, "~" with any other character: both vanish. After each replacement the
// scan starts again at the replacement, so "~" sequences that an argument brings in are expanded too.

// Expands the placeholders of `text` with `args` (exposed for the tests of the rules).
QString ExpandResText(const QString& text, const QVariantList& args);

// The text of `id` from the loaded table, expanded. An id the table lacks throws the resource-not-found
// error (VbError 326); a null argument throws the type-mismatch error (VbError 13).
QString GetResStringList(qint16 id, const QVariantList& args);

namespace resdetail {
inline QVariant arg(const QVariant& v) { return v; }
inline QVariant arg(const QString& v) { return v; }
inline QVariant arg(const char* v) { return QString::fromUtf8(v); }
inline QVariant arg(QStringView v) { return v.toString(); }
template <typename T>
QVariant arg(const T& v)
{
    return QVariant::fromValue(v);
}
}  // namespace resdetail

template <typename... Args>
QString GetResString(qint16 id, const Args&... args)
{
    return GetResStringList(id, QVariantList{resdetail::arg(args)...});
}

// Same as GetResString; `text` is accepted and not used (its caller passes the link's model name).
template <typename... Args>
QString GetResStringEx(qint16 id, const QString& text, const Args&... args)
{
    Q_UNUSED(text);
    return GetResString(id, args...);
}

// "en" or "ja" from the locale variables: the first set of LC_ALL, LC_MESSAGES, LANG decides; a value that
// starts with "ja" chooses Japanese, anything else English.
QString ResLanguageFromLocale();

// Loads the table of `language` ("en" or "ja"; anything else is English) in place of the loaded one and
// sets the code page of instrument texts to match. The first lookup loads the table of the locale.
void LoadResStrings(const QString& language);

// "en" or "ja": the table in use (loading the locale's one if none is loaded yet).
QString LoadedResLanguage();

// Whether the loaded table holds `id`.
bool HasResString(qint16 id);
