// Tests that need a file system of their own (a small one that fills up, or one that takes no
// writes) mount it where only the test process sees it.
#pragma once

#include <QByteArray>
#include <QFile>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

inline bool pisz_do_proc(const char* plik, const QByteArray& tresc) {
  QFile f{QString::fromLatin1(plik)};
  return f.open(QIODevice::WriteOnly) && f.write(tresc) == tresc.size();
}

// A mount namespace of the process's own, so that what the test mounts stays unseen outside.
// Without root, a user namespace grants the right, where the system allows one; the process must
// then still have a single thread. False when neither can be done.
inline bool wlasna_przestrzen_montowania() {
  if (unshare(CLONE_NEWNS) != 0) {
    const QByteArray uid = QByteArray::number(getuid()), gid = QByteArray::number(getgid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
        !pisz_do_proc("/proc/self/setgroups", "deny") ||
        !pisz_do_proc("/proc/self/uid_map", "0 " + uid + " 1") ||
        !pisz_do_proc("/proc/self/gid_map", "0 " + gid + " 1"))
      return false;
  }
  // What is mounted here must not spread back to the namespace the test came from.
  return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}
