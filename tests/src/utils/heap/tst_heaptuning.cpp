// The heap advice for transparent huge pages reaches the memory that the
// main thread and another thread allocate afterwards.
#include "HeapTuning.h"

#include <QFile>
#include <QThread>
#include <QtTest>

#include <cstdlib>
#include <memory>

class TestHeapTuning : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainHeap();
    void threadHeap();
    void foreignAddress();
};

void TestHeapTuning::initTestCase()
{
    if (!HeapTuning::available())
        QSKIP("The allocator is not glibc's in this build");
    QFile mode(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (!mode.open(QIODevice::ReadOnly) || mode.readAll().contains("[never]"))
        QSKIP("Transparent huge pages are off on this machine");
}

void TestHeapTuning::mainHeap()
{
    HeapTuning::tuneAllocator();
    QVERIFY(HeapTuning::adviseHugePages());
    // A block well inside the advised span: smaller than the heap's step,
    // so that it comes from the heap and not from a mapping of its own.
    std::unique_ptr<char, decltype(&std::free)> block(static_cast<char *>(std::malloc(1024 * 1024)), &std::free);
    QVERIFY(block);
    QVERIFY(HeapTuning::hugePagesAdvised(block.get()));
}

void TestHeapTuning::threadHeap()
{
    bool advised = false;
    bool blockAdvised = false;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        advised = HeapTuning::adviseHugePages();
        void *block = std::malloc(64 * 1024);
        blockAdvised = HeapTuning::hugePagesAdvised(block);
        std::free(block);
    }));
    thread->start();
    QVERIFY(thread->wait(10000));
    QVERIFY(advised);
    QVERIFY(blockAdvised);
}

void TestHeapTuning::foreignAddress()
{
    // The program's own code is not advised, and an address nothing is
    // mapped at is in no mapping.
    QVERIFY(!HeapTuning::hugePagesAdvised(reinterpret_cast<const void *>(&HeapTuning::available)));
    QVERIFY(!HeapTuning::hugePagesAdvised(reinterpret_cast<const void *>(quintptr(16))));
}

QTEST_GUILESS_MAIN(TestHeapTuning)
#include "tst_heaptuning.moc"
