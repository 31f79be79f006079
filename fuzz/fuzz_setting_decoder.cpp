// Runs the changed-settings decoder over arbitrary pairs of texts: it must neither crash nor hang,
// read nothing outside its pages, and give at most one line per parameter, each with its tab.
//
// Input: byte 0 picks the code page (bit 0) and how the bytes are read as text (bit 1: UTF-16
// code units, any of them, else UTF-8); bytes 1 and 2 say where the old text ends and the new one
// starts.
#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

#include "logs/setting/SettingParameters.h"
#include "logs/setting/clsSettingEvent.h"
#include "platform/CodePage.h"

namespace {

QString textOf(const uint8_t* data, size_t size, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString text;
    for (size_t i = 0; i + 1 < size; i += 2)
        text += QChar(char16_t(data[i] | data[i + 1] << 8));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_setting_decoder";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
    if (size < 3)
        return 0;
    CodePage::setAnsi(data[0] & 1 ? CodePage::Japanese : CodePage::Western);
    const bool utf16 = data[0] & 2;
    const size_t rest = size - 3;
    const size_t split = rest ? ((data[1] << 8) | data[2]) % (rest + 1) : 0;
    const QString oldText = textOf(data + 3, split, utf16);
    const QString newText = textOf(data + 3 + split, rest - split, utf16);
    static const clsSettingEvent record;
    QStringList lines;
    qint16 cnt = -1;
    record.getChangeData(oldText, newText, lines, cnt);
    if (cnt < 0 || cnt > qsizetype(SettingParameters::List().size()) || lines.size() != qMax<qsizetype>(cnt, 1))
        std::abort();
    for (qint16 i = 0; i < cnt; ++i)
        if (!lines[i].contains(u'\t'))
            std::abort();
    // Against itself nothing changes.
    record.getChangeData(newText, newText, lines, cnt);
    if (cnt != 0 || lines != QStringList{QString()})
        std::abort();
    return 0;
}
