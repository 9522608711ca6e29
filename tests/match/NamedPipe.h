// NamedPipe.h -- a named pipe for tests of code that must never wait on one:
// made in a folder, and opened for writing after a long while should the code
// wait all the same, so that the test fails instead of hanging.
#ifndef FUSEFIGHT_NAMED_PIPE_H
#define FUSEFIGHT_NAMED_PIPE_H

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <utility>

class NamedPipe {
public:
    explicit NamedPipe(std::string where) : path(std::move(where))
    {
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
    }

    const std::string& getPath() const { return path; }

    // Runs read, which is to leave the pipe alone or give up on it at once.
    // Should it wait all the same, the pipe is opened for writing again and
    // again until read is done, however often it opens the pipe.
    template <typename Result>
    Result withoutWaiting(const std::function<Result()>& read) const
    {
        std::future<Result> reading = std::async(std::launch::async, read);
        if (reading.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            ADD_FAILURE() << "still waiting on the named pipe " << path;
            do {
                const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) ::close(writer);
            } while (reading.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
        }
        return reading.get();
    }

private:
    std::string path;
};

#endif
