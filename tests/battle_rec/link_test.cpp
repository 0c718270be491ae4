// Link turn exchange: the nibble coding of every byte value, the header check word, packets over
// a connected socket pair (one station on a second thread), a corrupted byte answered with a
// resend, dead and silent peers ending in a time-out, and a whole state sent and replayed.
#include "recfixture.h"

#include <deque>
#include <thread>

#include "platform/bytelink.h"
#include "platform/clock.h"

namespace {

using namespace rec_test;

// A port over memory: reads come from a script, sends are kept.
struct MemoryPort {
    std::deque<int> in;
    std::vector<uint8_t> out;
    LinkPort port{this, Read, Send};
    static int Read(void* c, uint32_t) {
        auto* m = static_cast<MemoryPort*>(c);
        if (m->in.empty()) return -1;
        const int b = m->in.front();
        m->in.pop_front();
        return b;
    }
    static bool Send(void* c, const uint8_t* data, int n) {
        auto* m = static_cast<MemoryPort*>(c);
        m->out.insert(m->out.end(), data, data + n);
        return true;
    }
    void Data(int b) {
        in.push_back(b & 0x0F);
        in.push_back((b >> 4) & 0x0F);
    }
    void DataLong(uint32_t v) {
        for (int i = 0; i < 4; ++i)
            Data(static_cast<int>((v >> (8 * i)) & 0xFF));
    }
    // What a sender puts on the line for a packet the receiver takes at once.
    void Packet(const uint8_t* bytes, int n) {
        in.push_back(0x81);
        DataLong(static_cast<uint32_t>(n));
        for (int i = 0; i < n; ++i)
            Data(bytes[i]);
        in.push_back(0x83);
        Data(LINK_ACK);
    }
};

// A port over a socket end that can spoil one byte it sends and counts its sync 1 bytes.
struct SocketPort {
    int handle = -1;
    int sent = 0;
    int corruptAt = -1;
    int syncOnes = 0;
    LinkPort port{this, Read, Send};
    static int Read(void* c, uint32_t timeoutMs) {
        return ByteLinkReceive(static_cast<SocketPort*>(c)->handle, timeoutMs);
    }
    static bool Send(void* c, const uint8_t* data, int n) {
        auto* s = static_cast<SocketPort*>(c);
        std::vector<uint8_t> bytes(data, data + n);
        for (uint8_t& b : bytes) {
            if (b == 0x81) ++s->syncOnes;
            if (s->sent++ == s->corruptAt) b ^= 0x01;
        }
        return ByteLinkSend(s->handle, bytes.data(), n) == 1;
    }
};

class LinkTest : public RecTest {
  protected:
    void SetUp() override {
        RecTest::SetUp();
        ASSERT_EQ(1, OpenByteLinkPair(&a_.handle, &b_.handle));
    }
    void TearDown() override {
        SetLinkPort(nullptr);
        CloseByteLink(a_.handle);
        CloseByteLink(b_.handle);
        RecTest::TearDown();
    }
    // One packet from end a (on a second thread) to end b; the bytes b took.
    std::vector<uint8_t> Exchange(const std::vector<uint8_t>& data) {
        const int32_t n = static_cast<int32_t>(data.size());
        bool sent = false;
        std::thread sender([&] {
            SetLinkPort(&a_.port);
            sent = SendLinkPacket(data.data(), n);
        });
        SetLinkPort(&b_.port);
        std::vector<uint8_t> got(data.size(), 0);
        EXPECT_EQ(n, ReceiveLinkPacket(got.data(), n));
        sender.join();
        EXPECT_TRUE(sent);
        return got;
    }
    SocketPort a_, b_;
};

TEST_F(LinkTest, EveryByteValueTravelsAsTwoNibblesAndReadsBack) {
    MemoryPort m;
    SetLinkPort(&m.port);
    for (int b = 0; b < 256; ++b)
        ASSERT_TRUE(LinkSendDataByte(b));
    ASSERT_EQ(512u, m.out.size());
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(b & 0x0F, m.out[2 * b]) << "low nibble first";
        EXPECT_EQ(b >> 4, m.out[2 * b + 1]);
    }
    for (int b = 0; b < 256; ++b) {
        m.in.push_back(0x82); // bytes with bit 7 set are skipped between nibbles
        m.in.push_back(m.out[2 * b]);
        m.in.push_back(0xFF);
        m.in.push_back(m.out[2 * b + 1]);
    }
    for (int b = 0; b < 256; ++b)
        ASSERT_EQ(b, LinkReadDataByte());
    EXPECT_EQ(-1, LinkReadDataByte()) << "nothing left";

    m.out.clear();
    EXPECT_TRUE(LinkSync(3, true));
    EXPECT_EQ(std::vector<uint8_t>{0x83}, m.out);
    m.in = {0x05, 0x81, 0x83, 0x07};
    EXPECT_TRUE(LinkSync(3, false));
    EXPECT_EQ(7, LinkReadByte());
}

TEST_F(LinkTest, TheHeaderCarriesItsCheckWordAndABadOneIsRefused) {
    uint8_t header[LINK_HEADER_BYTES];
    MakeLinkHeader(LINK_KIND_BLOCK, 263, header);
    const uint8_t expected[LINK_HEADER_BYTES] = {1, 0, 0, 0, 7, 1, 0, 0, 8, 1, 0, 0};
    EXPECT_EQ(0, std::memcmp(expected, header, LINK_HEADER_BYTES));

    MemoryPort m;
    SetLinkPort(&m.port);
    m.Packet(header, LINK_HEADER_BYTES);
    LinkHeaderRec got{};
    ASSERT_TRUE(ReceiveLinkHeader(&got, 100));
    EXPECT_EQ(LINK_KIND_BLOCK, got.kind);
    EXPECT_EQ(263, got.count);
    // The receiver answered sync 2 and the sum of the twelve bytes.
    ASSERT_GE(m.out.size(), 9u);
    EXPECT_EQ(0x82, m.out[0]);
    EXPECT_EQ((1 + 7 + 1 + 8 + 1) & 0x0F, m.out[1]);
    EXPECT_EQ((1 + 7 + 1 + 8 + 1) >> 4, m.out[2]);

    header[8] = 9; // check word no longer kind + count
    m.out.clear();
    m.Packet(header, LINK_HEADER_BYTES);
    EXPECT_FALSE(ReceiveLinkHeader(&got, 100));
    EXPECT_EQ(263, got.count) << "a refused header leaves the caller's record alone";
}

TEST_F(LinkTest, APacketCrossesASocketPair) {
    std::vector<uint8_t> data(300);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 7 + 3);
    const std::vector<uint8_t> got = Exchange(data);
    EXPECT_EQ(data, got);
    EXPECT_EQ(1, a_.syncOnes);
}

TEST_F(LinkTest, ACorruptedByteIsAnsweredWithAResend) {
    std::vector<uint8_t> data(40, 0x5A);
    a_.corruptAt = 20; // a data nibble of the first attempt
    const std::vector<uint8_t> got = Exchange(data);
    EXPECT_EQ(data, got) << "the repeated packet is the one taken";
    EXPECT_EQ(2, a_.syncOnes) << "one resend";
}

TEST_F(LinkTest, ADeadOrSilentPeerEndsInATimeOut) {
    const uint8_t data[4] = {1, 2, 3, 4};
    gLinkTimeoutMs = 100;
    SetLinkPort(&a_.port);
    EXPECT_FALSE(SendLinkPacket(data, 4)) << "nobody answers sync 2";
    LinkHeaderRec header{};
    EXPECT_FALSE(ReceiveLinkHeader(&header, 100)) << "nothing arrives";
    CloseByteLink(b_.handle);
    b_.handle = -1;
    EXPECT_FALSE(SendLinkPacket(data, 4)) << "the peer is gone";
    EXPECT_FALSE(ReceiveLinkHeader(&header, 100));
    SetLinkPort(nullptr);
    EXPECT_FALSE(SendLinkPacket(data, 4)) << "no port at all";
}

TEST_F(LinkTest, ABlockLongerThanTheRoomLeftIsRefused) {
    ASSERT_TRUE(OpenRecChannel(100, REC_CHANNEL_LINK_RECEIVE, 0));
    MemoryPort m;
    SetLinkPort(&m.port);
    LinkHeaderRec header{LINK_KIND_BLOCK, 97, 98};
    EXPECT_FALSE(ReceiveLinkBlock(header, 100));
    header.count = -5;
    EXPECT_FALSE(ReceiveLinkBlock(header, 100));
    EXPECT_EQ(0, +gLinkReceiveChannel.write);
    const uint8_t bytes[3] = {9, 8, 7};
    m.Packet(bytes, 3);
    header.count = 3;
    EXPECT_TRUE(ReceiveLinkBlock(header, 100));
    EXPECT_EQ(3, +gLinkReceiveChannel.write);
}

TEST_F(LinkTest, WithoutALinkNothingIsSentOrReceived) {
    EXPECT_FALSE(SendLinkSetup());
    EXPECT_FALSE(SendLinkState());
    EXPECT_FALSE(ReceiveLinkData(1));
    EXPECT_EQ(0, +gRecChannel[REC_CHANNEL_LINK_SEND].open);
}

TEST_F(LinkTest, TheFirstStationsStateIsSentItemByItemAndReplayed) {
    AddUnit(0, 3, 3);
    AddUnit(1, 9, 9);
    gHumanBuyMode = 2;
    gSideIsComputer[1] = 1;
    gSpent = 1234;
    // Both channels are opened here, so that the two stations never take arena memory at once.
    ASSERT_TRUE(OpenRecChannel(LINK_SEND_CHANNEL_SIZE, REC_CHANNEL_LINK_SEND, 0));
    ASSERT_TRUE(OpenRecChannel(LINK_RECEIVE_CHANNEL_SIZE, REC_CHANNEL_LINK_RECEIVE, 0));
    gLinkMode = LINK_FIRST_STATION;
    bool sent = false;
    std::thread station1([&] {
        SetLinkPort(&a_.port);
        sent = SendLinkSetup();
    });
    SetLinkPort(&b_.port);
    const int result = RunLinkReceiveLoop();
    station1.join();
    gLinkMode = LINK_NONE;
    EXPECT_TRUE(sent);
    EXPECT_EQ(LINK_KIND_REPLAY, result);
    EXPECT_EQ(2, +gScenario.recorderSettings[0]);
    EXPECT_EQ(1, +gScenario.recorderSettings[2]);

    // The receive channel holds the snapshot (2 units, 2 locations, 2 leaders) and the two blocks,
    // and the replay read all of it.
    const std::vector<uint8_t> s = Stream(REC_CHANNEL_LINK_RECEIVE);
    std::vector<int> types;
    size_t at = 0;
    while (at + 4 <= s.size()) {
        int32_t type = 0;
        std::memcpy(&type, s.data() + at, 4);
        types.push_back(type);
        int16_t slot = 0;
        std::memcpy(&slot, s.data() + at + 4, 2);
        at += 6;
        if (type == EVENT_UNIT) at += sizeof(UnitRec);
        if (type == EVENT_LOCATION) at += sizeof(LocRec);
        if (type == EVENT_LEADER) at += sizeof(LeaderRec);
        if (type == EVENT_BLOCK) at += static_cast<size_t>(gRecBlockTable[slot].size);
    }
    EXPECT_EQ(at, s.size());
    EXPECT_EQ((std::vector<int>{3, 3, 4, 4, 5, 5, 12, 12}), types);
    EXPECT_EQ(+gLinkReceiveChannel.write, +gLinkReceiveChannel.read);
    EXPECT_EQ(2, +gHumanBuyMode);
    EXPECT_EQ(1, +gSideIsComputer[1]);
}

} // namespace
