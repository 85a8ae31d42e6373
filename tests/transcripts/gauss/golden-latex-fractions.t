# The golden LaTeX of gauss in fractions: written by tools/golden-transcripts.py.
args: --separator . --format latex gauss
stdin:
2,1,5
1,3,10
stdout:
\documentclass[12pt]{article}
\usepackage{cmap}
\usepackage[T2A]{fontenc}
\usepackage[utf8]{inputenc}
\usepackage[russian]{babel}
\usepackage{textcomp}
\usepackage[fleqn]{amsmath}
\setlength{\mathindent}{1em}
\setlength{\parindent}{0pt}
\allowdisplaybreaks
\newcommand{\wordbreak}{\hspace{0pt plus 1fil}\allowbreak\hspace{0pt plus -1fil}}
\begin{document}
\section*{Задание 1. Метод Гаусса}
\[
\left(\begin{array}{rrr}
2 & 1 & 5 \\
1 & 3 & 10
\end{array}\right)
\]
\medskip

\textbf{Прямой ход}

\[
\renewcommand{\arraystretch}{1.6}
\mathrel{\phantom{\sim}}\quad
\left(\begin{array}{rr|r}
2 & 1 & 5 \\
1 & 3 & 10
\end{array}\right)
\begin{array}{l}
\cdot\left(-\frac{1}{2}\right)\;\to\;\text{стр.}\,2 \\

\end{array}
\]
\textbf{Обратный ход}

\[
\renewcommand{\arraystretch}{1.6}
\mathrel{\phantom{\sim}}\quad
\left(\begin{array}{rr|r}
2 & 1 & 5 \\
0 & \frac{5}{2} & \frac{15}{2}
\end{array}\right)
\begin{array}{l}
 \\
\vphantom{\frac{1}{1}}\cdot\left(-\frac{2}{5}\right)\;\to\;\text{стр.}\,1
\end{array}
\]
\textbf{Единичная матрица}

\[
\renewcommand{\arraystretch}{1.6}
\mathrel{\phantom{\sim}}\quad
\left(\begin{array}{rr|r}
2 & 0 & 2 \\
0 & \frac{5}{2} & \frac{15}{2}
\end{array}\right)
\]
\[
\renewcommand{\arraystretch}{1.6}
\sim\quad
\left(\begin{array}{rr|r}
1 & 0 & 1 \\
0 & \frac{5}{2} & \frac{15}{2}
\end{array}\right)
\]
\[
\sim\quad
\left(\begin{array}{rr|r}
1 & 0 & 1 \\
0 & 1 & 3
\end{array}\right)
\]
\[ \boxed{{x}_{1}=1} \]
\[ \boxed{{x}_{2}=3} \]
\noindent\rule{\linewidth}{0.4pt}

\end{document}
stderr:
status: 0
