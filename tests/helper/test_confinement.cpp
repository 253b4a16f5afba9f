// The picture helper's system-call filter built for each machine Debian builds for: every rule resolves there,
// and each machine's own calls for seeking, mapping, waiting and making threads are what it allows.
#include "AddressSanitizer.h"
#include "Confinement.h"

#include <QTest>

#include <seccomp.h>

#include <sys/mman.h>
#include <unistd.h>

using namespace pilvoro;

namespace {

// The filter as libseccomp writes it out in words.
QByteArray filterText(const Filter& filter)
{
    // seccomp_export_pfc writes to a descriptor, so the filter goes into an anonymous memory file
    // and is read back from there; if either step fails the text stays empty, and ruleOf then
    // finds no rule in it.
    const int memory = memfd_create("filter", MFD_CLOEXEC);
    QByteArray text;
    if (memory >= 0 && seccomp_export_pfc(filter.get(), memory) == 0) {
        // The export leaves the offset at the end of what it wrote; without rewinding, the first
        // read would return 0 and the text would stay empty.
        lseek(memory, 0, SEEK_SET);
        char chunk[4096];
        ssize_t n;
        // Stops at end of file (0) or on an error (-1), keeping whatever came before.
        while ((n = read(memory, chunk, sizeof chunk)) > 0)
            text.append(chunk, n);
    }
    // Closed whether or not the export succeeded.
    if (memory >= 0)
        close(memory);
    return text;
}

// What the filter does with one call: the lines under its heading, empty if it has none.
QByteArray ruleOf(const QByteArray& text, const QByteArray& call)
{
    // The closing quote in the heading keeps a call from matching a longer name that starts with
    // it, such as "mmap" inside "mmap2".
    const qsizetype start = text.indexOf("# filter for syscall \"" + call + "\" (");
    if (start < 0)
        return {};
    // The section ends at the next call's heading or, for the last one, at the default action; if
    // neither is found, end is -1, and the negative length makes mid return everything from start.
    qsizetype end = text.indexOf("# filter for syscall", start + 1);
    if (end < 0)
        end = text.indexOf("# default action", start);
    return text.mid(start, end - start);
}

}  // namespace

// Builds the helper's filter for a foreign architecture and reads its printed form, so each
// machine's rules are checked without running on that machine.
class TestConfinement : public QObject {
    Q_OBJECT

private slots:
    void everyMachinesOwnCalls_data()
    {
        QTest::addColumn<quint32>("architecture");
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<QByteArray>("rule");  // in the filter's words; empty: the machine has no such call
        const QByteArray allowed = "action ALLOW", killed = "action KILL_PROCESS";
        // clone with CLONE_THREAD, its flags read from the first or the second argument.
        const QByteArray threadInFirst = "if ($a0.lo32 & 0x00010000 == 65536)";
        const QByteArray threadInSecond = "if ($a1.lo32 & 0x00010000 == 65536)";
        struct Machine {
            const char* name;
            quint32 architecture;
        };
        // Each 32-bit machine gets one row per call, 24 rows in all, named like "i386: mmap2".
        const Machine thirtyTwoBits[] = {{"i386", SCMP_ARCH_X86}, {"armhf", SCMP_ARCH_ARM}, {"mipsel", SCMP_ARCH_MIPSEL}};
        for (const Machine& machine : thirtyTwoBits)
            for (const char* call : {"_llseek", "mmap2", "fcntl64", "fstat64", "futex_time64", "clock_gettime64",
                                     "clock_nanosleep_time64", "sigreturn"})
                QTest::addRow("%s: %s", machine.name, call) << machine.architecture << QByteArray(call) << allowed;
        // Here sockets can be opened through the socketcall multiplexer, so the filter must kill
        // that call too.
        QTest::newRow("i386: sockets by socketcall") << quint32(SCMP_ARCH_X86) << QByteArray("socketcall") << killed;
        QTest::newRow("s390x: sockets by socketcall") << quint32(SCMP_ARCH_S390X) << QByteArray("socketcall") << killed;
        QTest::newRow("s390x: threads") << quint32(SCMP_ARCH_S390X) << QByteArray("clone") << threadInSecond;
        QTest::newRow("s390x: mmap") << quint32(SCMP_ARCH_S390X) << QByteArray("mmap") << allowed;
        QTest::newRow("s390x: sigreturn") << quint32(SCMP_ARCH_S390X) << QByteArray("sigreturn") << allowed;
        QTest::newRow("amd64: threads") << quint32(SCMP_ARCH_X86_64) << QByteArray("clone") << threadInFirst;
        // An empty rule means the call does not exist on this architecture, so no heading may
        // appear for it.
        QTest::newRow("amd64: no _llseek") << quint32(SCMP_ARCH_X86_64) << QByteArray("_llseek") << QByteArray();
        QTest::newRow("amd64: no sigreturn") << quint32(SCMP_ARCH_X86_64) << QByteArray("sigreturn") << QByteArray();
        QTest::newRow("arm64: threads") << quint32(SCMP_ARCH_AARCH64) << QByteArray("clone") << threadInFirst;
        QTest::newRow("arm64: no mmap2") << quint32(SCMP_ARCH_AARCH64) << QByteArray("mmap2") << QByteArray();
        QTest::newRow("arm64: exec") << quint32(SCMP_ARCH_AARCH64) << QByteArray("execve") << killed;
        QTest::newRow("ppc64el: threads") << quint32(SCMP_ARCH_PPC64LE) << QByteArray("clone") << threadInFirst;
        QTest::newRow("ppc64el: lseek") << quint32(SCMP_ARCH_PPC64LE) << QByteArray("lseek") << allowed;
        QTest::newRow("riscv64: threads") << quint32(SCMP_ARCH_RISCV64) << QByteArray("clone") << threadInFirst;
        QTest::newRow("riscv64: fstat") << quint32(SCMP_ARCH_RISCV64) << QByteArray("newfstatat") << allowed;
    }
    void everyMachinesOwnCalls()
    {
        QFETCH(quint32, architecture);
        QFETCH(QByteArray, call);
        QFETCH(QByteArray, rule);
        // Only rows that expect a call to be killed still run under the sanitizer.
        if (builtWithAddressSanitizer && rule != "action KILL_PROCESS")
            QSKIP("under a sanitizer the filter allows all but the forbidden calls");
        // Starts at -1, so the check against 0 fails unless systemCallFilter writes 0 into it.
        int failure = -1;
        const Filter filter = systemCallFilter(architecture, failure);
        QCOMPARE(failure, 0);
        QVERIFY(filter);
        const QByteArray text = ruleOf(filterText(filter), call);
        // The check uses contains rather than equality because a section also holds its heading
        // and, for clone, the condition line before its action.
        if (rule.isEmpty())
            QVERIFY2(text.isEmpty(), text.constData());
        else
            QVERIFY2(text.contains(rule), text.isEmpty() ? "no rule" : text.constData());
    }
};

QTEST_APPLESS_MAIN(TestConfinement)
#include "test_confinement.moc"
