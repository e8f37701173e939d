/*
 * Tests ScrambleText and UnscrambleText with the sample list key. Each call gives the event yield
 * one turn per character, which CountingYield counts. Bytes are shifted by the key within the
 * range 1 to 255, so zero never appears, and input longer than 32767 bytes throws RuntimeError.
 */
#include "platform/runtime_error.h"
#include "samples/scramble.h"
#include "support/recorders.h"
#include "support/test_main.h"

using namespace varrowby;
using varrowby::test::CountingYield;

class TestScramble : public QObject {
    Q_OBJECT
  private slots:
    // Every nonzero byte goes through one round trip; the output must hold no zero byte and must
    // match the input.
    void everyCodeComesBack() {
        QByteArray all;
        for (int c = 1; c < 256; ++c) all += char(c);
        CountingYield events;
        const QByteArray scrambled = ScrambleText(all, kSampleListKey, events);
        QVERIFY(!scrambled.contains('\0'));
        QCOMPARE(UnscrambleText(scrambled, kSampleListKey, events), all);
        QCOMPARE(events.count, 2 * 255);  // once per character each way
    }

    // The first key character's shift is measured against 'w'; a sum past 255 wraps to 1, never to
    // 0, which keeps the output free of zero bytes.
    void wrapsAt255() {
        CountingYield events;
        const int w = 'w';
        // 136 + 'w' is 255 and stays; 137 + 'w' is 256 and becomes 1.
        QCOMPARE(ScrambleText(QByteArray(1, char(255 - w)), kSampleListKey, events),
                 QByteArray(1, char(255)));
        QCOMPARE(ScrambleText(QByteArray(1, char(256 - w)), kSampleListKey, events),
                 QByteArray(1, char(1)));
        QCOMPARE(ScrambleText("aaaaaaaaa", kSampleListKey, events).at(8),
                 ScrambleText("a", kSampleListKey, events).at(0));  // the key starts over
    }

    // 32767 bytes are accepted and keep their length; one byte more throws instead of being
    // truncated.
    void longestText() {
        CountingYield events;
        QCOMPARE(ScrambleText(QByteArray(32767, 'x'), kSampleListKey, events).size(), 32767);
        QVERIFY_THROWS_EXCEPTION(RuntimeError,
                                 ScrambleText(QByteArray(32768, 'x'), kSampleListKey, events));
    }
};

VARROWBY_CORE_TEST_MAIN(TestScramble)
#include "tst_scramble.moc"
