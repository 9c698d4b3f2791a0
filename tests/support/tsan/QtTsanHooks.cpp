// Makes Qt's own synchronisation visible to ThreadSanitizer in a build of
// the tests with -fsanitize=thread against the system's Qt, which is not
// built with it: Qt's mutexes wait on futexes and its event queues are
// guarded inside QtCore, where the sanitizer sees nothing.
//
// - The mutex, read-write lock, semaphore, thread, thread-pool and deferred
//   call functions of QtCore that our code calls are wrapped here (the
//   program's own definitions take the place of the library's, which they
//   call through dlsym): each lock and unlock becomes an acquire and a
//   release on the lock's address.
// - Queued calls: every posted event releases one process-wide sync point
//   once it is queued (the event dispatchers' wakeUp, which QtCore calls
//   through the dispatcher's virtual table, is wrapped for that), and the
//   delivery of every event acquires it. So a slot that runs through a
//   queued connection sees what its sender did before emitting, as Qt
//   guarantees. The ends of signal emissions and deferred functor calls
//   release it too, and acquire it, for calls that block their sender.
//
// Linked into each test executable of a TRELMARK_TSAN build only.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <sanitizer/tsan_interface.h>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

// Qt's private hook for signal emissions (qobject_p.h).
struct QSignalSpyCallbackSet
{
    typedef void (*BeginCallback)(QObject *caller, int signal_or_method_index, void **argv);
    typedef void (*EndCallback)(QObject *caller, int signal_or_method_index);
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};
void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet *callback_set);

namespace {

char queueSync;

void publish()
{
    __tsan_release(&queueSync);
}

void receive()
{
    __tsan_acquire(&queueSync);
}

template<typename Function>
Function real(const char *symbol)
{
    void *address = dlsym(RTLD_NEXT, symbol);
    if (!address) {
        std::fprintf(stderr, "tsan hooks: %s not found\n", symbol);
        std::abort();
    }
    return reinterpret_cast<Function>(address);
}

void signalEnd(QObject *, int)
{
    // Queued arguments are posted by now; a blocking call has returned.
    receive();
    publish();
}

bool eventNotify(void **)
{
    receive();
    publish();
    return false;
}

QSignalSpyCallbackSet spyCallbacks = {nullptr, nullptr, signalEnd, nullptr};

using WakeUp = void (*)(void *dispatcher);
WakeUp glibWakeUp = nullptr;
WakeUp unixWakeUp = nullptr;

// The event is queued before the wake-up, so it is published before and,
// for the thread's own end, after it.
void glibWakeUpHook(void *dispatcher)
{
    publish();
    glibWakeUp(dispatcher);
    publish();
}

void unixWakeUpHook(void *dispatcher)
{
    publish();
    unixWakeUp(dispatcher);
    publish();
}

// Puts `hook` in place of `original` in the virtual table `table`.
void patchVirtualTable(const char *table, const char *function, WakeUp *original, WakeUp hook)
{
    auto **entries = static_cast<void **>(dlsym(RTLD_DEFAULT, table));
    void *target = dlsym(RTLD_DEFAULT, function);
    if (!entries || !target) {
        std::fprintf(stderr, "tsan hooks: %s or %s not found\n", table, function);
        std::abort();
    }
    *original = reinterpret_cast<WakeUp>(target);
    const long page = sysconf(_SC_PAGESIZE);
    // Offset to top and type information come first; the slots follow.
    for (int i = 2; i < 64; ++i) {
        if (entries[i] != target)
            continue;
        auto *start = reinterpret_cast<void *>(reinterpret_cast<quintptr>(&entries[i]) & ~quintptr(page - 1));
        mprotect(start, size_t(page) * 2, PROT_READ | PROT_WRITE);
        entries[i] = reinterpret_cast<void *>(hook);
        mprotect(start, size_t(page) * 2, PROT_READ);
        return;
    }
    std::fprintf(stderr, "tsan hooks: %s has no slot of %s\n", table, function);
    std::abort();
}

void install()
{
    qt_register_signal_spy_callbacks(&spyCallbacks);
    QInternal::registerCallback(QInternal::EventNotifyCallback, eventNotify);
    patchVirtualTable("_ZTV20QEventDispatcherGlib", "_ZN20QEventDispatcherGlib6wakeUpEv", &glibWakeUp, glibWakeUpHook);
    patchVirtualTable("_ZTV20QEventDispatcherUNIX", "_ZN20QEventDispatcherUNIX6wakeUpEv", &unixWakeUp, unixWakeUpHook);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(install)

// ---- locks ------------------------------------------------------------------------

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto call = real<void (*)(QMutex *)>("_ZN6QMutex4lockEv");
    call(this);
    __tsan_acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto call = real<bool (*)(QMutex *, int)>("_ZN6QMutex7tryLockEi");
    const bool locked = call(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    static const auto call = real<void (*)(QMutex *)>("_ZN6QMutex6unlockEv");
    __tsan_release(this);
    call(this);
}

void QBasicMutex::lockInternal() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto call = real<void (*)(QBasicMutex *)>("_ZN11QBasicMutex12lockInternalEv");
    call(this);
    __tsan_acquire(this);
}

bool QBasicMutex::lockInternal(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto call = real<bool (*)(QBasicMutex *, int)>("_ZN11QBasicMutex12lockInternalEi");
    const bool locked = call(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QBasicMutex::unlockInternal() noexcept
{
    static const auto call = real<void (*)(QBasicMutex *)>("_ZN11QBasicMutex14unlockInternalEv");
    __tsan_release(this);
    call(this);
}

void QReadWriteLock::lockForRead()
{
    static const auto call = real<void (*)(QReadWriteLock *)>("_ZN14QReadWriteLock11lockForReadEv");
    call(this);
    __tsan_acquire(this);
}

void QReadWriteLock::lockForWrite()
{
    static const auto call = real<void (*)(QReadWriteLock *)>("_ZN14QReadWriteLock12lockForWriteEv");
    call(this);
    __tsan_acquire(this);
}

void QReadWriteLock::unlock()
{
    static const auto call = real<void (*)(QReadWriteLock *)>("_ZN14QReadWriteLock6unlockEv");
    __tsan_release(this);
    call(this);
}

void QSemaphore::acquire(int n)
{
    static const auto call = real<void (*)(QSemaphore *, int)>("_ZN10QSemaphore7acquireEi");
    call(this, n);
    __tsan_acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    static const auto call = real<bool (*)(QSemaphore *, int)>("_ZN10QSemaphore10tryAcquireEi");
    const bool acquired = call(this, n);
    if (acquired)
        __tsan_acquire(this);
    return acquired;
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    static const auto call = real<bool (*)(QSemaphore *, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    const bool acquired = call(this, n, timeout);
    if (acquired)
        __tsan_acquire(this);
    return acquired;
}

void QSemaphore::release(int n)
{
    static const auto call = real<void (*)(QSemaphore *, int)>("_ZN10QSemaphore7releaseEi");
    __tsan_release(this);
    call(this, n);
}

// ---- threads ----------------------------------------------------------------------

bool QThread::wait(QDeadlineTimer deadline)
{
    static const auto call = real<bool (*)(QThread *, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool done = call(this, deadline);
    receive();
    return done;
}

bool QThread::wait(unsigned long time)
{
    static const auto call = real<bool (*)(QThread *, unsigned long)>("_ZN7QThread4waitEm");
    const bool done = call(this, time);
    receive();
    return done;
}

QRunnable *QRunnable::create(std::function<void()> functionToRun)
{
    static const auto call = real<QRunnable *(*)(std::function<void()>)>("_ZN9QRunnable6createESt8functionIFvvEE");
    return call([function = std::move(functionToRun)] {
        receive();
        function();
        publish();
    });
}

void QThreadPool::start(QRunnable *runnable, int priority)
{
    static const auto call = real<void (*)(QThreadPool *, QRunnable *, int)>("_ZN11QThreadPool5startEP9QRunnablei");
    publish();
    call(this, runnable, priority);
}

bool QThreadPool::waitForDone(int msecs)
{
    static const auto call = real<bool (*)(QThreadPool *, int)>("_ZN11QThreadPool11waitForDoneEi");
    const bool done = call(this, msecs);
    receive();
    return done;
}

// ---- deferred calls ---------------------------------------------------------------

void QCoreApplication::postEvent(QObject *receiver, QEvent *event, int priority)
{
    static const auto call = real<void (*)(QObject *, QEvent *, int)>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    publish();
    call(receiver, event, priority);
}

void QObject::deleteLater()
{
    static const auto call = real<void (*)(QObject *)>("_ZN7QObject11deleteLaterEv");
    publish();
    call(this);
}

namespace {

// A deferred functor call that publishes what it did when it returns, so a
// caller waiting for it (a blocking call) sees it.
class PublishingSlot : public QtPrivate::QSlotObjectBase
{
public:
    explicit PublishingSlot(QtPrivate::QSlotObjectBase *inner)
        : QSlotObjectBase(&impl)
        , m_inner(inner)
    {
    }

private:
    static void impl(int which, QSlotObjectBase *self, QObject *receiver, void **args, bool *ret)
    {
        auto *wrapper = static_cast<PublishingSlot *>(self);
        switch (which) {
        case Destroy:
            receive();
            wrapper->m_inner->destroyIfLastRef();
            delete wrapper;
            break;
        case Call:
            receive();
            wrapper->m_inner->call(receiver, args);
            publish();
            break;
        case Compare:
            *ret = wrapper->m_inner->compare(args);
            break;
        default:
            break;
        }
    }

    QtPrivate::QSlotObjectBase *m_inner;
};

} // namespace

bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type,
                                   void *ret)
{
    static const auto call = real<bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *)>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    auto *wrapped = new PublishingSlot(slot);
    publish();
    const bool invoked = call(object, wrapped, type, ret);
    receive();
    return invoked;
}
