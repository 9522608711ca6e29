// LossyRelay.cpp -- a bad network on the loopback address, for the tests: it
// passes UDP datagrams between the peers that send to it and one host port,
// losing some, holding each back a while and letting some overtake others.
//
//   net_lossy_relay HOST_PORT LOSS_PERCENT DELAY_MS JITTER_MS
//
// prints "port N" (where peers should send) and runs until killed. Each
// peer gets a socket of its own towards the host, so the host sees as many
// peers as there are.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <queue>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Datagram {
    Clock::time_point due;
    int socket;
    sockaddr_in to;
    std::vector<char> bytes;
    bool operator>(const Datagram& other) const { return due > other.due; }
};

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

int boundSocket()
{
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in any = loopback(0);
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&any), sizeof any) != 0) {
        std::perror("net_lossy_relay: socket");
        std::exit(1);
    }
    return s;
}

int portOf(int s)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

std::tuple<std::uint32_t, std::uint16_t> keyOf(const sockaddr_in& a) { return {a.sin_addr.s_addr, a.sin_port}; }

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::cerr << "usage: net_lossy_relay HOST_PORT LOSS_PERCENT DELAY_MS JITTER_MS\n";
        return 2;
    }
    const sockaddr_in host = loopback(std::atoi(argv[1]));
    const int lossPercent = std::atoi(argv[2]);
    const int delay = std::atoi(argv[3]);
    const int jitter = std::atoi(argv[4]);
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> extra(0, jitter);

    const int front = boundSocket();
    std::cout << "port " << portOf(front) << std::endl;
    // Peer address -> its socket towards the host, and back.
    std::map<std::tuple<std::uint32_t, std::uint16_t>, int> towardsHost;
    std::map<int, sockaddr_in> peerOf;
    std::priority_queue<Datagram, std::vector<Datagram>, std::greater<Datagram>> held;
    std::vector<char> buffer(65536);
    for (;;) {
        std::vector<pollfd> watched{{front, POLLIN, 0}};
        for (const auto& [s, peer] : peerOf) watched.push_back({s, POLLIN, 0});
        int wait = 50;
        if (!held.empty()) {
            const auto until = std::chrono::duration_cast<std::chrono::milliseconds>(held.top().due - Clock::now());
            wait = static_cast<int>(std::max<long long>(0, until.count()));
        }
        poll(watched.data(), watched.size(), wait);
        for (const pollfd& w : watched) {
            if ((w.revents & POLLIN) == 0) continue;
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const ssize_t n = recvfrom(w.fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
            if (n < 0) continue;
            Datagram d;
            if (w.fd == front) {
                auto it = towardsHost.find(keyOf(from));
                if (it == towardsHost.end()) {
                    it = towardsHost.emplace(keyOf(from), boundSocket()).first;
                    peerOf[it->second] = from;
                }
                d.socket = it->second;
                d.to = host;
            } else {
                d.socket = front;
                d.to = peerOf[w.fd];
            }
            if (percent(random) < lossPercent) continue;
            d.due = Clock::now() + std::chrono::milliseconds(delay + extra(random));
            d.bytes.assign(buffer.begin(), buffer.begin() + n);
            held.push(d);
        }
        while (!held.empty() && held.top().due <= Clock::now()) {
            const Datagram& d = held.top();
            sendto(d.socket, d.bytes.data(), d.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&d.to), sizeof d.to);
            held.pop();
        }
    }
}
