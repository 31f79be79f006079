#include "support/PdfDrawing.h"

#include <QFile>
#include <QStringList>
#include <QtEndian>
#include <cmath>

namespace {

// The content of a stream: FlateDecode streams inflated (qUncompress wants the size up front).
QByteArray streamData(const QByteArray& dictionary, const QByteArray& raw)
{
    if (!dictionary.contains("/FlateDecode"))
        return raw;
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(quint32(raw.size() * 40 + 4096), sized.data());
    return qUncompress(sized + raw);
}

// The line widths one content stream sets, scaled by the transformation in force (q, Q and cm).
void collectWidths(const QByteArray& content, std::vector<double>& widths)
{
    std::vector<double> operands;
    std::vector<double> scales{1.0};
    for (const QByteArray& token : content.simplified().split(' ')) {
        bool number = false;
        const double value = token.toDouble(&number);
        if (number) {
            operands.push_back(value);
            continue;
        }
        if (token == "q") {
            scales.push_back(scales.back());
        } else if (token == "Q") {
            if (scales.size() > 1)
                scales.pop_back();
        } else if (token == "cm" && operands.size() >= 6) {
            const size_t n = operands.size();
            const double a = operands[n - 6], b = operands[n - 5], c = operands[n - 4], d = operands[n - 3];
            scales.back() *= std::sqrt(std::fabs(a * d - b * c));
        } else if (token == "w" && !operands.empty()) {
            widths.push_back(operands.back() * scales.back());
        }
        operands.clear();
    }
}

} // namespace

std::vector<double> PdfLineWidths(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = file.readAll();
    std::vector<double> widths;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream", at)) >= 0) {
        // The stream's dictionary runs back to its object's start; its data up to "endstream".
        const qsizetype dictStart = pdf.lastIndexOf("obj", at);
        const QByteArray dictionary = pdf.mid(dictStart, at - dictStart);
        qsizetype dataStart = at + 6;
        if (pdf.mid(dataStart, 2) == "\r\n")
            dataStart += 2;
        else if (dataStart < pdf.size() && pdf.at(dataStart) == '\n')
            dataStart += 1;
        const qsizetype end = pdf.indexOf("endstream", dataStart);
        if (end < 0)
            break;
        // Fonts and images hold no drawing.
        if (!dictionary.contains("/Subtype") && !dictionary.contains("/Length1")) {
            // The line end before "endstream" stays: inflating stops at the data's own end.
            collectWidths(streamData(dictionary, pdf.mid(dataStart, end - dataStart)), widths);
        }
        at = end + 9;
    }
    return widths;
}
