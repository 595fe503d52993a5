#pragma once

#include <utility>

#include <cerrno>
#include <unistd.h>

/// An open file descriptor, closed when it goes: for the file work that
/// needs the system's calls themselves (copy_file_range, openat).
class UniqueFd
{
public:
    explicit UniqueFd(int fd = -1)
        : m_fd(fd)
    {
    }
    ~UniqueFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    UniqueFd(UniqueFd &&other) noexcept
        : m_fd(other.release())
    {
    }
    UniqueFd &operator=(UniqueFd &&other) noexcept
    {
        UniqueFd(std::move(other)).swap(*this);
        return *this;
    }
    UniqueFd(const UniqueFd &) = delete;
    UniqueFd &operator=(const UniqueFd &) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release() { return std::exchange(m_fd, -1); }
    void swap(UniqueFd &other) noexcept { std::swap(m_fd, other.m_fd); }

    /// Closes now, where a failure still means something (a write that
    /// NFS reports only here): 0 or the errno.
    int close()
    {
        if (m_fd < 0)
            return 0;
        return ::close(release()) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};
