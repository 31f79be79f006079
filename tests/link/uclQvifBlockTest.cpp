/*
 * Tests the link's binary block download and its infrared adapter path. LinkBlock prepares a
 * 4096-byte image of 0xFF and arranges for a 512-byte block to be stored at offset 1024. It sends
 * the block request and puts the link in the binary block state; each test then feeds reply bytes
 * through the fake serial line and checks the status and the image file. LinkIrda routes traffic
 * through the fake adapter and checks acknowledgement frames, discovery, error reports, block
 * storage and the service rate.
 */
#include "LinkFixture.h"
#include "SignalCount.h"

using namespace LinkFrame;

namespace {

// A block reply: 15 bytes of head, the data, ETX, the check digits and EOT.
QByteArray blockReply(const QByteArray& data)
{
    // The head is STX, four digits, the command with ACK, and a four-digit field, 15 bytes in all.
    // The check digits are computed over every byte so far, STX included, so any byte changed
    // afterwards breaks the check.
    QByteArray r;
    r.append(STX).append("0000EP,R,").append(ACK).append("0002");
    r.append(data).append(ETX);
    r.append(CheckSumDigits(r)).append(EOT);
    return r;
}

}  // namespace

class LinkBlock : public LinkFixture
{
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        connectLink();
        imagePath = dir.filePath(QStringLiteral("image.dat"));
        QFile f(imagePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The 0xFF filler lets the tests see that only the block's 512 bytes change.
        f.write(QByteArray(4096, char(0xFF)));
        f.close();
        link->setBinDumpPath(imagePath);
        link->setBlockSize(512);
        link->setBlockOffset(1024);
        link->setBlockByteCount(0);
        // The block request is sent first and the state is then forced to binary block, so the
        // replies that follow are read as a block.
        link->DataSend(MakeFrame("EP,R,0002"), true);
        link->setStatus(uclQvif::kBinaryBlock);
        // char(i * 7) wraps modulo 256 (i = 37 gives 259, stored as 3), so the bytes vary and any
        // shifted copy shows.
        for (int i = 0; i < 512; ++i)
            data.append(char(i * 7));
    }

    QByteArray image() const
    {
        QFile f(imagePath);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    QString imagePath;
    QByteArray data;
};

TEST_F(LinkBlock, BlockInPiecesIsStoredAtItsOffset)
{
    const QByteArray r = blockReply(data);
    // 15 head bytes, 512 data bytes, ETX, the check digits and EOT total 531, so the check digits
    // take two bytes.
    ASSERT_EQ(r.size(), 531);
    // Leading noise and a cut after 200 bytes must not end the block early.
    serial->arrive(QByteArray("noise") + r.left(200));
    EXPECT_EQ(link->Status(), uclQvif::kBinaryBlock);
    serial->arrive(r.mid(200));
    EXPECT_EQ(link->Status(), uclQvif::kDone);
    // After storing, the offset advances by the block size: 1024 + 512 = 1536.
    EXPECT_EQ(link->BlockOffset(), 1536);
    const QByteArray img = image();
    EXPECT_EQ(img.mid(1024, 512), data);
    EXPECT_EQ(img.mid(0, 1024), QByteArray(1024, char(0xFF)));
    EXPECT_EQ(img.mid(1536), QByteArray(4096 - 1536, char(0xFF)));
    // Blocks do not pass through the text buffer or the log.
    EXPECT_TRUE(link->ReceiveBuffer().isEmpty());
}

TEST_F(LinkBlock, LateTextReplyBeforeTheBlockIsDropped)
{
    const QByteArray r = blockReply(data);
    const QByteArray late = reply("MX,R", "");
    // The late reply arrives in pieces, the block right behind it.
    serial->arrive(late.left(4));
    serial->arrive(late.mid(4, 6));
    EXPECT_EQ(link->Status(), uclQvif::kBinaryBlock);
    // The late text reply is completed and the block starts in the same arrival; the reply is
    // dropped and logged as unexpected, and the block is still stored.
    serial->arrive(late.mid(10) + r.left(100));
    serial->arrive(r.mid(100));
    EXPECT_EQ(link->Status(), uclQvif::kDone);
    EXPECT_EQ(image().mid(1024, 512), data);
    EXPECT_TRUE(logLines().contains(QStringLiteral("<<< Unexpected reply >>>")));
}

TEST_F(LinkBlock, WrongCheckValueStoresNothing)
{
    QByteArray r = blockReply(data);
    // Flipping one bit of a data byte fails the check. Nothing is written, and the block is
    // treated as not received, which sets BinaryRetry and Cancel.
    r[300] = char(r[300] ^ 1);
    serial->arrive(r);
    EXPECT_EQ(link->Status(), uclQvif::kFailed);
    EXPECT_EQ(image(), QByteArray(4096, char(0xFF)));
    // As a block that did not come: the download ends and may be repeated.
    EXPECT_TRUE(link->BinaryRetry());
    EXPECT_TRUE(link->Cancel());
}

TEST_F(LinkBlock, LongerReplyNeverWritesPastTheBuffer)
{
    // The 700 extra bytes after the terminator are not written, so the image stays at 4096 bytes.
    serial->arrive(blockReply(data) + QByteArray(700, 'Z'));
    EXPECT_EQ(link->Status(), uclQvif::kDone);
    EXPECT_EQ(image().mid(1024, 512), data);
    EXPECT_EQ(image().size(), 4096);
}

using LinkIrda = LinkFixture;

TEST_F(LinkIrda, AdapterCarriesTheLinkWhenSerialCommIsOff)
{
    // With the adapter available and serial comm off, frames go to the adapter. Its block length
    // is 0 during the write and back to 512 afterwards, and CommPort reports irda.
    irda->available = true;
    link->setSerialComm(false);
    irda->setBlockLength(512);
    link->setStatus(uclQvif::kSingle);
    link->DataSend(MakeFrame("IN,R,"), true);
    ASSERT_EQ(irda->written.size(), 1);
    EXPECT_TRUE(serial->written.isEmpty());
    EXPECT_EQ(irda->blockLengthWhileWriting, 0);
    EXPECT_EQ(irda->BlockLength(), 512);
    EXPECT_EQ(link->CommPort(), QStringLiteral("irda"));

    // Turning serial comm back on routes the next frame to the serial line.
    link->setSerialComm(true);
    link->DataSend(MakeFrame("IN,R,"), true);
    EXPECT_EQ(serial->written.size(), 1);
}

TEST_F(LinkIrda, EtbFrameIsAcknowledgedAndEotFrameEndsTheCommand)
{
    irda->available = true;
    link->setSerialComm(false);
    SignalCount idle(link.get(), &uclQvif::StsIdle);
    link->setStatus(uclQvif::kSingle);
    link->DataSend(MakeFrame("XS,W,**,A"), true);
    irda->written.clear();

    // A reply ending in ETB is answered by an ACK frame ending in ETB and leaves the command
    // waiting; the reply ending in EOT then completes it, by which time StsIdle has fired twice.
    irda->arrive(reply("XS,W", "", ACK, ETB));
    ASSERT_EQ(irda->written.size(), 1);
    EXPECT_EQ(irda->written[0], MakeFrame(QByteArray("XS,W,") + ACK, ETB));
    EXPECT_EQ(link->Status(), uclQvif::kSingle);

    irda->arrive(reply("XS,W", ""));
    EXPECT_EQ(link->Status(), uclQvif::kDone);
    EXPECT_EQ(idle.count(), 2);
}

TEST_F(LinkIrda, RejectedFrameOutsideACommandGetsNakWithEtb)
{
    irda->available = true;
    link->setSerialComm(false);
    link->setStatus(uclQvif::kDone);
    link->DataSend(MakeFrame("IN,R,"), true);
    irda->written.clear();
    QByteArray damaged = reply("IN,R", "");
    // The last byte before the terminator is swapped between '0' and '1' to break the check
    // digits; outside a command, the adapter answers with NAK and ETB.
    damaged[damaged.size() - 2] = damaged[damaged.size() - 2] == '0' ? '1' : '0';
    irda->arrive(damaged);
    ASSERT_EQ(irda->written.size(), 1);
    EXPECT_EQ(irda->written[0], MakeFrame(QByteArray("IN,R,") + NAK, ETB));
}

TEST_F(LinkIrda, DeviceFoundRequestsTheConnection)
{
    irda->deviceName = QStringLiteral("QV-4820 #12");
    // Finding a device with the model name sets the connection to requested and logs a connect
    // line; after that, a device with another name changes nothing.
    irda->raise(IrdaPortBase::kDeviceFound);
    EXPECT_EQ(link->ConnectStatus(), uclQvif::kRequested);
    EXPECT_TRUE(logLines().back().startsWith(QStringLiteral("QV-4820 ...Conneted. Date = ")));

    link->setConnectStatus(uclQvif::kNoInstrument);
    irda->deviceName = QStringLiteral("other");
    irda->raise(IrdaPortBase::kDeviceFound);
    EXPECT_EQ(link->ConnectStatus(), uclQvif::kNoInstrument);
}

TEST_F(LinkIrda, ErrorsFailTheCommand)
{
    SignalCount errors(link.get(), &uclQvif::IrDAError);
    // A socket error passes the adapter's code through IrDAError and fails the command; an unknown
    // event, 77, also fails it and logs both the event and the last error code.
    irda->errorCode = 10054;
    link->setStatus(uclQvif::kSingle);
    irda->raise(IrdaPortBase::kSocketError);
    EXPECT_EQ(link->Status(), uclQvif::kFailed);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.arguments[0].toInt(), 10054);
    EXPECT_TRUE(logLines().back().startsWith(QStringLiteral("Soket Error[")));
    EXPECT_TRUE(logLines().back().endsWith(QStringLiteral("](10054)")));

    link->setStatus(uclQvif::kSingle);
    irda->raise(77);
    EXPECT_EQ(link->Status(), uclQvif::kFailed);
    EXPECT_TRUE(logLines().back().startsWith(QStringLiteral("IrDA Error[")));
    EXPECT_TRUE(logLines().back().endsWith(QStringLiteral("][77] (10054)")));
}

TEST_F(LinkIrda, BlocksAreStoredByTheAdapter)
{
    irda->available = true;
    link->setSerialComm(false);
    link->setBlockSize(512);
    link->setBlockOffset(2048);
    link->setBlockByteCount(0);
    link->setStatus(uclQvif::kBinaryBlock);
    // In the block state, a data event makes the adapter store the block at the link's offset,
    // 2048, and completes the command.
    irda->raise(IrdaPortBase::kData);
    EXPECT_EQ(link->Status(), uclQvif::kDone);
    ASSERT_EQ(irda->storedAt.size(), 1);
    EXPECT_EQ(irda->storedAt[0], 2048);
}

TEST_F(LinkIrda, KeepAliveRunsEveryTickUntilConnectedThenEverySixth)
{
    // Before connection the adapter is serviced on every tick, 4 in 4 ticks; once connected, on
    // every sixth tick, 2 in 12.
    ticks(4);
    EXPECT_EQ(irda->services, 4);
    connectLink();
    irda->services = 0;
    ticks(12);
    EXPECT_EQ(irda->services, 2);
}
