"""A private CUPS server with the CUPS-PDF printer as its default, for the printing tests.

    with PdfPrinter() as printer:      # before Game(): the game's Wine must see CUPS_SERVER
        with Game() as game:
            ...
            pdf = printer.wait_for_pdf()  # the printed file, moved into the test's artifacts

The server has its own configuration, spool and state folders and a socket in a temporary
folder, and is stopped again on leaving. CUPS-PDF writes every job into $HOME/PDF, shared by all
servers on the machine and named after the job's title and number, so one job at a time is
printed and collected under a machine-wide lock.
"""

import fcntl
import os
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

from harness import ARTIFACTS

PDF_OUT = Path(os.path.expanduser("~")) / "PDF"
LOCK_FILE = Path(tempfile.gettempdir()) / "pigmentia-cups-pdf.lock"


class PdfPrinter:
    def __enter__(self):
        self.tmp = Path(tempfile.mkdtemp(prefix="pigmentia-cups-"))
        self.tmp.chmod(0o755)  # cupsd runs its filters as an unprivileged user
        for sub in ("etc/ppd", "spool/tmp", "cache", "state/certs", "log"):
            (self.tmp / sub).mkdir(parents=True)
        for sub in ("spool", "spool/tmp", "cache"):
            (self.tmp / sub).chmod(0o1777)
        self.socket = self.tmp / "cups.sock"
        etc = self.tmp / "etc"
        (etc / "cupsd.conf").write_text(
            f"Listen {self.socket}\nLogLevel warn\nWebInterface No\nBrowsing Off\n"
            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
        (etc / "cups-files.conf").write_text(
            f"ServerRoot {etc}\nRequestRoot {self.tmp}/spool\nTempDir {self.tmp}/spool/tmp\n"
            f"CacheDir {self.tmp}/cache\nStateDir {self.tmp}/state\n"
            f"ErrorLog {self.tmp}/log/error_log\nAccessLog {self.tmp}/log/access_log\n"
            f"PageLog {self.tmp}/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n")
        self.env = dict(os.environ, CUPS_SERVER=str(self.socket))
        self._saved_server = os.environ.get("CUPS_SERVER")
        os.environ["CUPS_SERVER"] = str(self.socket)
        self.start_server()
        self.add_printer()
        self.lock = None
        return self

    def __exit__(self, exc_type, exc, tb):
        self.release()
        self.stop_server()
        if self._saved_server is None:
            os.environ.pop("CUPS_SERVER", None)
        else:
            os.environ["CUPS_SERVER"] = self._saved_server
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    # -- what a parent's printer does -----------------------------------------------------------

    def start_server(self):
        """Starts the server, again with the printers it had if it was stopped."""
        etc = self.tmp / "etc"
        self.cupsd = subprocess.Popen(
            ["cupsd", "-f", "-c", str(etc / "cupsd.conf"), "-s", str(etc / "cups-files.conf")],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 20
        while subprocess.run(["lpstat", "-r"], env=self.env, capture_output=True, text=True,
                             stdin=subprocess.DEVNULL).stdout.strip() != "scheduler is running":
            assert time.monotonic() < deadline, "cupsd did not start"
            time.sleep(0.1)

    def stop_server(self):
        if self.cupsd.poll() is not None:
            return
        self.cupsd.terminate()
        try:
            self.cupsd.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.cupsd.kill()
            self.cupsd.wait()

    def add_printer(self):
        """The CUPS-PDF printer "PDF", the server's default."""
        self._run("lpadmin", "-p", "PDF", "-E", "-v", "cups-pdf:/", "-m",
                  "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd")
        self._run("lpadmin", "-d", "PDF")

    def remove_printer(self):
        self._run("lpadmin", "-x", "PDF")

    def disable(self):
        """Jobs then wait in the queue until `enable`."""
        self._run("cupsdisable", "PDF")

    def enable(self):
        self._run("cupsenable", "PDF")

    def _run(self, *args):
        return subprocess.run(args, env=self.env, check=True, capture_output=True, text=True,
                              stdin=subprocess.DEVNULL, timeout=30).stdout

    # -- one job at a time ----------------------------------------------------------------------

    def acquire(self):
        """Takes the machine-wide lock before a job is started; wait_for_pdf releases it."""
        self.lock = open(LOCK_FILE, "w")
        fcntl.flock(self.lock, fcntl.LOCK_EX)
        PDF_OUT.mkdir(exist_ok=True)
        self.before = {p: p.stat().st_mtime_ns for p in PDF_OUT.glob("*.pdf")}
        self.completed = len(self._lines("completed"))

    def release(self):
        if self.lock:
            fcntl.flock(self.lock, fcntl.LOCK_UN)
            self.lock.close()
            self.lock = None

    def _new_pdfs(self):
        return [p for p in PDF_OUT.glob("*.pdf")
                if self.before.get(p) != p.stat().st_mtime_ns]

    def _lines(self, which):
        return [line for line in self._run("lpstat", "-W", which, "-o").splitlines() if line]

    def jobs(self):
        """Every job this server has seen, finished or not."""
        return self._lines("all")

    def wait_for_pdf(self, name, timeout=120):
        """Waits for this server's job to finish and its PDF to appear; moves it to artifacts."""
        deadline = time.monotonic() + timeout
        while True:
            finished = len(self._lines("completed")) > self.completed
            new = self._new_pdfs()
            if finished and not self._lines("not-completed") and new:
                break
            assert time.monotonic() < deadline, f"no PDF after {timeout} s: jobs {self.jobs()}"
            time.sleep(0.5)
        time.sleep(0.5)  # let CUPS-PDF finish writing and closing the file
        assert len(new) == 1, new
        self.last_title = new[0].stem  # CUPS-PDF's name for the job: its title and number
        target = ARTIFACTS / os.environ.get("PIGMENTIA_TEST", "e2e") / f"{name}.pdf"
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.move(str(new[0]), target)
        self.release()
        return target
