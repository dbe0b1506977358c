"""The Selenium side of bench/webdriver: one session, commanded over stdin.

Reads lines "start", "attach PORT SESSION", "pass" and "quit"; answers each
with one line: the milliseconds it took, then for "pass" the number of rows read.
"start" launches a driver and a browser of its own; "attach" drives a session
that another client started, so that all clients time the same browser.
"""
import os
import sys
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.remote.webdriver import WebDriver as Remote


class AttachedDriver(Remote):
    """Selenium's Chrome client on an existing session; quitting leaves it be."""

    def __init__(self, port, session_id):
        self._attach_to = session_id
        super().__init__(command_executor="http://127.0.0.1:%d" % port,
                         options=webdriver.ChromeOptions())

    def start_session(self, capabilities, browser_profile=None):
        self.session_id = self._attach_to
        self.caps = {}

    def quit(self):
        pass


def start(driver_path, arguments):
    options = webdriver.ChromeOptions()
    for argument in arguments:
        options.add_argument(argument)
    return webdriver.Chrome(service=Service(executable_path=driver_path), options=options)


def one_pass(driver, url):
    driver.get(url)
    rows = driver.find_elements(By.CLASS_NAME, "ig-info")
    read = 0
    for row in rows:
        title = row.text.split("\n")[0]
        link = row.find_element(By.LINK_TEXT, title)
        # The attribute endpoint, as the other clients use; get_attribute would
        # run a script in the page instead.
        href = link.get_dom_attribute("href")
        due = row.find_element(By.CSS_SELECTOR, "span.due").text
        if href and due:
            read += 1
    return read


def main():
    driver_path, url = sys.argv[1], sys.argv[2]
    arguments = sys.argv[3:]
    driver = None
    for line in sys.stdin:
        command = line.strip()
        began = time.perf_counter()
        if command == "start":
            driver = start(driver_path, arguments)
            answer = ""
        elif command.startswith("attach "):
            _, port, session_id = command.split()
            driver = AttachedDriver(int(port), session_id)
            answer = ""
        elif command == "pass":
            answer = " %d" % one_pass(driver, url)
        elif command == "quit":
            driver.quit()
            driver = None
            answer = ""
        else:
            print("unknown command " + command, file=sys.stderr)
            return 2
        print("%.3f%s" % ((time.perf_counter() - began) * 1000.0, answer), flush=True)
    if driver is not None:
        driver.quit()
    return 0


if __name__ == "__main__":
    sys.exit(main())
